// The display and debug forms of `long double` in the 80-bit extended format: every text reads
// back with strtold, no shorter one does, and the digits are the C library's correctly rounded
// ones of that length (the nearest; of two equally near, the larger, as for double), on random values over the whole range (fixed seed,
// PEXORA_FLOAT_SEED picks another), and a table of the rules the forms share with `double`.

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/c_text.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::upper_case;
using testing::without_exponent_padding;

static_assert(detail::long_double_is_extended, "these tests are for the x87 extended format");

struct Row {
    int line;
    std::string got;
    std::string expected;
};

TEST(LongDouble, RulesOfTheDoubleForms) {
    using limits = std::numeric_limits<long double>;
    const Row rows[] = {
        {__LINE__, format("{} {} {} {}"_fmt, 0.1L, 1.0L, -2.5L, 0.0L), "0.1 1 -2.5 0"},
        {__LINE__, format("{:?} {:?} {:?} {:?}"_fmt, 0.1L, 1.0L, -0.0L, 1e16L), "0.1 1.0 -0.0 1e16"},
        {__LINE__, format("{:?} {:?} {}"_fmt, 1e-5L, 1e-4L, 1e-5L), "1e-5 0.0001 0.00001"},
        {__LINE__, format("{:?}"_fmt, 3.14159265358979323846264338327950288L), "3.1415926535897932385"},
        {__LINE__, format("{:?} {:?}"_fmt, limits::max(), limits::denorm_min()),
         "1.189731495357231765e4932 4e-4951"},
        {__LINE__, format("{} {} {:?}"_fmt, limits::quiet_NaN(), -limits::infinity(), limits::infinity()),
         "NaN -inf inf"},
        {__LINE__, format("[{:>8}] [{:<+8?}] [{:08}] [{: }]"_fmt, 1.5L, 2.0L, -0.25L, 3.0L),
         "[     1.5] [+2.0    ] [-0000.25] [ 3]"},
        {__LINE__, format("{}"_fmt, 1e25L), "10000000000000000000000000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

// A random finite non-zero value: a random significand with its integer bit set and a random
// exponent (every 64th draw a subnormal, its integer bit clear).
long double draw(std::mt19937_64& rng) {
    const bool subnormal = rng() % 64 == 0;
    std::uint64_t significand = rng();
    std::uint16_t exponent = 0;
    if (subnormal) {
        significand >>= rng() % 64;
        significand &= ~(std::uint64_t{1} << 63);
        if (significand == 0) significand = 1;
    } else {
        significand |= std::uint64_t{1} << 63;
        exponent = std::uint16_t(1 + rng() % 0x7FFE);
    }
    if (rng() % 2 == 0) exponent = std::uint16_t(exponent | 0x8000);
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &exponent, sizeof exponent);
    return value;
}

// The significant digits of a text in either notation, without sign, point, leading zeros or
// exponent; and its decimal exponent e for the value 0.d1d2... * 10^e.
struct Digits {
    std::string digits;
    long exponent = 0;
};

Digits digits_of(const std::string& text) {
    Digits d;
    long point = -1;
    long count = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == '.') point = count;
        if (c < '0' || c > '9') continue;
        if (d.digits.empty() && c == '0') {
            if (point >= 0) --d.exponent;
            continue;
        }
        d.digits += c;
        if (point < 0) ++d.exponent;
        ++count;
    }
    if (i < text.size()) d.exponent += std::strtol(text.c_str() + i + 1, nullptr, 10);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

std::string c_scientific(long double v, int precision) {
    char text[128];
    std::snprintf(text, sizeof text, "%.*Le", precision, v);
    return text;
}

bool is_power_of_two(long double v) {
    int e = 0;
    return std::frexp(std::fabs(v), &e) == 0.5L;
}

std::string c_text(const std::string& conversion, int precision, long double v);

// When `v` lies exactly midway between two strings of n significant digits, the larger of them
// (the one the forms choose, as for double); otherwise an empty string. The C library's %.*Le
// writes the exact value when asked for enough digits (an extended value has fewer than 16500
// significant ones), so midway means n + 1 significant digits, the last a 5.
std::string larger_of_tie(long double v, int n) {
    std::string exact = digits_of(c_text("%.*Le", 16500, v)).digits;
    if (exact.size() != std::size_t(n) + 1 || exact.back() != '5') return {};
    exact.pop_back();
    std::size_t last = exact.size();
    while (last > 0 && exact[last - 1] == '9')
        exact[--last] = '0';
    if (last == 0) return "1";
    ++exact[last - 1];
    while (exact.back() == '0')
        exact.pop_back();
    return exact;
}

std::uint64_t chosen_seed() {
    const char* seed_text = std::getenv("PEXORA_FLOAT_SEED");
    return seed_text != nullptr ? std::strtoull(seed_text, nullptr, 10) : 20261222;
}

// The random tests run as shards, each its own CTest test, so that they run in parallel: shard k
// of n draws its values from the seed's k-th stream. The values of all shards together are the
// test; a failure names the seed and the shard (PEXORA_FLOAT_SEED picks another seed).
constexpr int shards = 8;

class LongDoubleShard : public ::testing::TestWithParam<int> {
protected:
    std::mt19937_64 stream(std::uint64_t seed) const {
        std::seed_seq sequence{seed, std::uint64_t(GetParam())};
        return std::mt19937_64{sequence};
    }
};
INSTANTIATE_TEST_SUITE_P(Shards, LongDoubleShard, ::testing::Range(0, shards));

TEST_P(LongDoubleShard, ShortestNearestAndReadBack) {
    const std::uint64_t seed = chosen_seed();
    std::mt19937_64 rng = stream(seed);
    constexpr int count = 20000 / shards;
    int failures = 0;
    for (int i = 0; i < count && failures < 10; ++i) {
        const long double v = draw(rng);
        const std::string debug = format("{:?}"_fmt, v);
        const std::string display = format("{}"_fmt, v);
        const Digits ours = digits_of(debug);
        const int n = int(ours.digits.size());
        const std::string nearest = c_scientific(v, n - 1);
        const bool read_back =
            std::strtold(debug.c_str(), nullptr) == v && std::strtold(display.c_str(), nullptr) == v;
        const bool shortest = n == 1 || std::strtold(c_scientific(v, n - 2).c_str(), nullptr) != v;
        const bool is_nearest = is_power_of_two(v) || digits_of(nearest).digits == ours.digits ||
                                ours.digits == larger_of_tie(v, n);
        if (!read_back || !shortest || !is_nearest || digits_of(display).digits != ours.digits) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", value " << c_scientific(v, 25) << ": debug " << debug
                          << ", C library " << nearest << (read_back ? "" : ", does not read back")
                          << (shortest ? "" : ", not the shortest")
                          << (is_nearest ? "" : ", not the nearest");
        }
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

std::string c_text(const std::string& conversion, int precision, long double v) {
    const int n = std::snprintf(nullptr, 0, conversion.c_str(), precision, v);
    std::vector<char> text(std::size_t(n) + 1);
    std::snprintf(text.data(), text.size(), conversion.c_str(), precision, v);
    return std::string(text.data(), std::size_t(n));
}

// %#Lg as the C standard defines it, from printf's own %Le and %Lf: P significant digits, X the
// exponent %Le gives them, then %Lf with P - 1 - X digits or %Le with P - 1. (The C library's
// %#g drops the zeros of a value that rounds up into the scientific range.)
std::string c_alternate_general(long double v, int precision, bool upper) {
    const int p = precision == 0 ? 1 : precision;
    const std::string scientific = c_text("%.*Le", p - 1, v);
    const int x = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    if (x >= -4 && x < p) return c_text("%#.*Lf", p - 1 - x, v);
    return c_text(upper ? "%#.*LE" : "%#.*Le", p - 1, v);
}

// std::to_chars' hexadecimal form of the value, shortest (precision < 0) or with a precision.
std::string to_chars_hex(long double v, int precision) {
    char text[64];
    const auto r = precision < 0
                       ? std::to_chars(text, text + sizeof text, v, std::chars_format::hex)
                       : std::to_chars(text, text + sizeof text, v, std::chars_format::hex, precision);
    return std::string(text, r.ptr);
}

// printf's %La (%.*La with a precision) without its "0x".
std::string c_hex(long double v, int precision) {
    char text[64];
    const int n = precision < 0 ? std::snprintf(text, sizeof text, "%La", v)
                                : std::snprintf(text, sizeof text, "%.*La", precision, v);
    std::string s(text, std::size_t(n));
    return s.erase(s.find('x') - 1, 2);
}

template <template <class> class Form>
std::string render(long double value, FormattingOptions options) {
    std::string text;
    struct StringSink final : TextSink {
        std::string* out;
        Result write_str(std::string_view piece) noexcept override {
            out->append(piece);
            return success;
        }
    } sink;
    sink.out = &text;
    Formatter f{sink, options};
    if (!Form<long double>::fmt(value, f)) return "<FormatError>";
    return text;
}

TEST_P(LongDoubleShard, PrecisionsAsTheCLibrary) {
    const std::uint64_t seed = chosen_seed() + 1;
    std::mt19937_64 rng = stream(seed);
    int failures = 0;
    for (int i = 0; i < 4000 / shards && failures < 10; ++i) {
        long double v = draw(rng);
        // Half the values near 1, where the fraction digits of %Lf and both notations of %Lg show.
        int exponent = 0;
        if (i % 2 == 0) v = std::ldexp(std::frexp(v, &exponent), int(rng() % 120) - 60);
        const int precision = int(rng() % 40);
        const auto options = FormattingOptions{}.with_precision(std::uint16_t(precision));
        const auto expect = [&](const std::string& got, const std::string& expected, const char* form) {
            if (got == expected) return;
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", value " << c_scientific(v, 25) << ", " << form << " at "
                          << precision << ": " << got << " != " << expected;
        };
        expect(render<Display>(v, options), c_text("%.*Lf", precision, v), "display");
        expect(render<Fixed>(v, options), c_text("%.*Lf", precision, v), "f");
        expect(render<UpperFixed>(v, options.with_alternate()), c_text("%#.*LF", precision, v), "#F");
        expect(render<Exponent>(v, options), without_exponent_padding(c_text("%.*Le", precision, v)), "e");
        expect(render<General>(v, options), c_text("%.*Lg", precision, v), "g");
        expect(render<UpperGeneral>(v, options), c_text("%.*LG", precision, v), "G");
        expect(render<General>(v, options.with_alternate()), c_alternate_general(v, precision, false), "#g");
        // Hexadecimal digits: the shortest, and 0 to 17 of them (15 are exact).
        const int hex_precision = int(rng() % 19) - 1;
        const auto hex_options = hex_precision < 0
                                     ? FormattingOptions{}
                                     : FormattingOptions{}.with_precision(std::uint16_t(hex_precision));
        expect(render<HexFloat>(v, hex_options), to_chars_hex(v, hex_precision), "a as to_chars");
        expect(render<HexFloat>(v, hex_options), c_hex(v, hex_precision), "a as %La");
        expect(render<UpperHexFloat>(v, hex_options), upper_case(to_chars_hex(v, hex_precision)), "A");
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

TEST(LongDouble, PresentationTypesAndOptions) {
    using limits = std::numeric_limits<long double>;
    const long double below_two = std::nextafter(2.0L, 0.0L);
    const Row rows[] = {
        {__LINE__, format("{:f} {:.2f} {:#.0f} {:F}"_fmt, 0.1L, 2.675L, 3.0L, -1.0L / 0.0L),
         "0.100000 2.67 3. -INF"},
        {__LINE__, format("{:e} {:.3E} {:+.1}"_fmt, 1.5e-5L, 1234.5L, 0.25L), "1.5e-5 1.234E3 +0.2"},
        // 1e4000L is not 10^4000: its exact value has 4000 digits starting 99999999999999999999654.
        {__LINE__, format("{:.0}"_fmt, 1e4000L), c_text("%.*Lf", 0, 1e4000L)},
        {__LINE__, format("{:.3e}"_fmt, limits::denorm_min()), "3.645e-4951"},
        {__LINE__, format("{:g} {:g} {:G} {:.3g} {:#g}"_fmt, 1e6L, 1.5e-5L, 1e-300L, 0.000123456L, 2.0L),
         "1e+06 1.5e-05 1E-300 0.000123 2.00000"},
        {__LINE__, format("{:g} {:g} {:.20g} {:.25g}"_fmt, limits::max(), limits::denorm_min(), 0.1L, 0.1L),
         "1.18973e+4932 3.6452e-4951 0.1 0.1000000000000000000013553"},
        // Precisions beyond the exact digits: the exact value, then zeros, as printf writes them.
        {__LINE__, format("{:#.11600g}"_fmt, limits::denorm_min()),
         c_text("%#.*Lg", 11600, limits::denorm_min())},
        // 64 significant bits times 2^-1075: 771 significant digits, more than any double has.
        {__LINE__, format("{:.800g}"_fmt, 0x1.fffffffffffffffep-1012L),
         c_text("%.*Lg", 800, 0x1.fffffffffffffffep-1012L)},
        // The stored significand's grouping: the integer bit and three more bits lead.
        {__LINE__, format("{:a} {:a} {:A} {:a}"_fmt, 1.0L, 3.0L, 0.1L, 0.0L),
         "8p-3 cp-2 C.CCCCCCCCCCCCCCDP-7 0p+0"},
        {__LINE__, format("{:.0a} {:.1a} {:.2a}"_fmt, below_two, below_two, below_two),
         "1p+1 1.0p+1 1.00p+1"},
        {__LINE__, format("{:a} {:a} {:.0a}"_fmt, limits::min(), limits::denorm_min(), 0xf.8p-16385L),
         "8p-16385 0.000000000000001p-16385 1p-16381"},
        {__LINE__, format("[{:>10a}] [{:+010a}] [{:#.0a}] [{:A}]"_fmt, 1.5L, 1.5L, 1.0L, limits::quiet_NaN()),
         "[      cp-3] [+00000cp-3] [8.p-3] [NAN]"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

}  // namespace
}  // namespace pexora
