// The display and debug forms of `long double` in the 80-bit extended format: every text reads
// back with strtold, no shorter one does, and the digits are the C library's correctly rounded
// ones of that length (the nearest), on random values over the whole range (fixed seed,
// PEXORA_FLOAT_SEED picks another), and a table of the rules the forms share with `double`.

#include <gtest/gtest.h>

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

namespace pexora {
namespace {

using namespace pexora::literals;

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

TEST(LongDouble, ShortestNearestAndReadBack) {
    const char* seed_text = std::getenv("PEXORA_FLOAT_SEED");
    const std::uint64_t seed = seed_text != nullptr ? std::strtoull(seed_text, nullptr, 10) : 20261222;
    std::mt19937_64 rng{seed};
    constexpr int count = 20000;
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
        const bool is_nearest = is_power_of_two(v) || digits_of(nearest).digits == ours.digits;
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

}  // namespace
}  // namespace pexora
