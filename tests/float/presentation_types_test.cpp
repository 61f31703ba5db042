// The `f` `F` `g` `G` `e` `E` `a` `A` forms against independent references: the C library's
// printf conversions with the same flags, width and precision, std::to_chars' hexadecimal form,
// and the examples of the standard's formatting clause. Random values use a fixed seed
// (PEXORA_FLOAT_SEED picks another), printed with every failure.

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/c_text.hpp"
#include "tests/support/grammar_padding.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::upper_case;
using testing::without_exponent_padding;

constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

struct Row {
    int line;
    std::string got;
    std::string expected;
};

void check(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

std::uint64_t seed_from_environment() {
    const char* text = std::getenv("PEXORA_FLOAT_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 20261222;
}

template <class... Ts>
std::string c_text(const std::string& conversion, Ts... values) {
    std::vector<char> text(1200);
    const int n = std::snprintf(text.data(), text.size(), conversion.c_str(), values...);
    return std::string(text.data(), std::size_t(n));
}

// The text of one form under `options`, rendered through a formatter directly, so that random
// precisions and flags need no format string each.
template <template <class> class Form, class T>
std::string render(T value, FormattingOptions options) {
    testing::RecordingSink sink;
    Formatter f{sink, options};
    if (!Form<T>::fmt(value, f)) return "<FormatError>";
    return sink.text();
}

constexpr double table_values[] = {0.0,
                                   -0.0,
                                   1.0,
                                   -1.0,
                                   0.1,
                                   0.5,
                                   2.5,
                                   1.5e-5,
                                   1e-5,
                                   1e-4,
                                   9.5e-5,
                                   100.0,
                                   123456.0,
                                   1234567.0,
                                   999999.5,
                                   9.9999995,
                                   99.96,
                                   0.000123456,
                                   3.14159265358979,
                                   1e21,
                                   1e300,
                                   -2.5e-300,
                                   5e-324,
                                   1.7976931348623157e308};

// `{<spec>}` of every table value against printf's `%<conversion>`.
template <FixedString S>
void floats_as_printf(int line, FormatString<S> spec, const std::string& conversion) {
    for (const double v : table_values) {
        EXPECT_EQ(format(spec, v), c_text(conversion, v)) << "row at line " << line << ", value " << v;
    }
}

TEST(PresentationTypes, FixedAndGeneralAsPrintf) {
    floats_as_printf(__LINE__, "{:f}"_fmt, "%f");
    floats_as_printf(__LINE__, "{:F}"_fmt, "%F");
    floats_as_printf(__LINE__, "{:.0f}"_fmt, "%.0f");
    floats_as_printf(__LINE__, "{:#.0f}"_fmt, "%#.0f");
    floats_as_printf(__LINE__, "{:+.3f}"_fmt, "%+.3f");
    floats_as_printf(__LINE__, "{: 012.2f}"_fmt, "% 012.2f");
    floats_as_printf(__LINE__, "{:<14.1f}"_fmt, "%-14.1f");
    floats_as_printf(__LINE__, "{:>20.4f}"_fmt, "%20.4f");
    floats_as_printf(__LINE__, "{:.30f}"_fmt, "%.30f");
    floats_as_printf(__LINE__, "{:g}"_fmt, "%g");
    floats_as_printf(__LINE__, "{:G}"_fmt, "%G");
    floats_as_printf(__LINE__, "{:.0g}"_fmt, "%.0g");
    floats_as_printf(__LINE__, "{:.1g}"_fmt, "%.1g");
    floats_as_printf(__LINE__, "{:.17g}"_fmt, "%.17g");
    floats_as_printf(__LINE__, "{:.40g}"_fmt, "%.40g");
    floats_as_printf(__LINE__, "{:+g}"_fmt, "%+g");
    floats_as_printf(__LINE__, "{: 015g}"_fmt, "% 015g");
    floats_as_printf(__LINE__, "{:<+15.3G}"_fmt, "%-+15.3G");
    floats_as_printf(__LINE__, "{:#.3g}"_fmt, "%#.3g");
    floats_as_printf(__LINE__, "{:#.1g}"_fmt, "%#.1g");
    floats_as_printf(__LINE__, "{:+#015.8G}"_fmt, "%+#015.8G");
}

TEST(PresentationTypes, ScientificWithPrecisionAsPrintf) {
    for (const double v : table_values) {
        const Row rows[] = {
            {__LINE__, format("{:.6e}"_fmt, v), without_exponent_padding(c_text("%.6e", v))},
            {__LINE__, format("{:.0e}"_fmt, v), without_exponent_padding(c_text("%.0e", v))},
            {__LINE__, format("{:#.0e}"_fmt, v), without_exponent_padding(c_text("%#.0e", v))},
            {__LINE__, format("{:+.3E}"_fmt, v), without_exponent_padding(c_text("%+.3E", v))},
            {__LINE__, format("{: .20e}"_fmt, v), without_exponent_padding(c_text("% .20e", v))},
        };
        for (const Row& row : rows)
            EXPECT_EQ(row.got, row.expected) << "row at line " << row.line << ", value " << v;
    }
}

TEST(PresentationTypes, GeneralNotationCases) {
    check({
        // The switch to scientific notation: X < -4 or X >= P, X the rounded value's exponent.
        {__LINE__, format("{:g}"_fmt, 0.0001), "0.0001"},
        {__LINE__, format("{:g}"_fmt, 0.00001), "1e-05"},
        {__LINE__, format("{:g}"_fmt, 123456.0), "123456"},
        {__LINE__, format("{:g}"_fmt, 1234567.0), "1.23457e+06"},
        {__LINE__, format("{:g}"_fmt, 999999.5), "1e+06"},
        {__LINE__, format("{:.3g}"_fmt, 99.96), "100"},
        {__LINE__, format("{:.2g}"_fmt, 99.96), "1e+02"},
        {__LINE__, format("{:g}"_fmt, 1e100), "1e+100"},
        {__LINE__, format("{:g}"_fmt, 5e-324), "4.94066e-324"},
        // `#` keeps the trailing zeros and the point. 999999.5 rounds up to 1e+06 and its
        // five zeros stay, as the C standard has it (the C library on this machine drops them).
        {__LINE__, format("{:#g}"_fmt, 999999.5), "1.00000e+06"},
        {__LINE__, format("{:#g}"_fmt, 1.0), "1.00000"},
        {__LINE__, format("{:#.1g}"_fmt, 3.0), "3."},
        {__LINE__, format("{:#.2g}"_fmt, 9.96), "10."},
        {__LINE__, format("{:#g}"_fmt, 0.0), "0.00000"},
        {__LINE__, format("{:#.1g}"_fmt, 0.0), "0."},
        // NaN and the infinities: "NaN" and "inf" as `{}` spells them, upper case under G.
        {__LINE__, format("{:g} {:g} {:G} {:G}"_fmt, nan, -inf, nan, inf), "NaN -inf NAN INF"},
        {__LINE__, format("{:f} {:F} {:+F} {:08F}"_fmt, inf, -inf, nan, nan), "inf -INF +NAN      NAN"},
        // A precision far above the exact digits: zeros, as printf writes them.
        {__LINE__, format("{:#.800g}"_fmt, 0.5), c_text("%#.800g", 0.5)},
        {__LINE__, format("{:.800g}"_fmt, 5e-324), c_text("%.800g", 5e-324)},
        // binary32 values are their exact values, as printf sees them widened to binary64.
        {__LINE__, format("{:g} {:f} {:.10g}"_fmt, 0.1f, 0.1f, 0.1f),
         c_text("%g %f %.10g", double(0.1f), double(0.1f), double(0.1f))},
    });
}

// A random finite value: uniform bit patterns reach every magnitude, and half the draws are
// brought near 1, where both notations of %g and the fraction digits of %f show.
double draw(std::mt19937_64& rng) {
    for (;;) {
        double v = std::bit_cast<double>(rng());
        int exponent = 0;
        if (rng() % 2 == 0) v = std::ldexp(std::frexp(v, &exponent), int(rng() % 100) - 50);
        if (std::isfinite(v)) return v;
    }
}

// Random options for a printf-like conversion, and the printf flags that say the same.
struct RandomSpec {
    FormattingOptions options;
    std::string flags;
    int precision;
};

RandomSpec draw_spec(std::mt19937_64& rng) {
    RandomSpec s{FormattingOptions{}, "", int(rng() % 25)};
    const std::uint64_t bits = rng();
    if (bits & 1) s.options = s.options.with_sign_plus(), s.flags += '+';
    if ((bits & 2) && !(bits & 1)) s.options = s.options.with_sign_space(), s.flags += ' ';
    if (bits & 4) s.options = s.options.with_alternate(), s.flags += '#';
    if (bits & 8) s.options = s.options.with_align(Alignment::left), s.flags += '-';
    if ((bits & 16) && !(bits & 8)) s.options = s.options.with_sign_aware_zero_pad(), s.flags += '0';
    if (bits & 32) {
        const auto width = std::uint16_t(rng() % 30);
        s.options = s.options.with_width(width);
        s.flags += std::to_string(width);
    }
    s.options = s.options.with_precision(std::uint16_t(s.precision));
    return s;
}

// %g as the C standard defines it, made of printf's own %e and %f: P significant digits, X
// the exponent %e gives them, then %f with P - 1 - X digits or %e with P - 1. The C library's
// %#g drops the zeros of a value that rounds up into the scientific range (%#g of 999999.5),
// which this reading of its own conversions does not.
std::string c_general_by_definition(double v, const RandomSpec& s, bool upper) {
    const int p = s.precision == 0 ? 1 : s.precision;
    const std::string scientific = c_text("%.*e", p - 1, v);
    const int x = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const std::string conversion = "%" + s.flags + ".*" + (x >= -4 && x < p ? "f" : upper ? "E" : "e");
    return c_text(conversion, x >= -4 && x < p ? p - 1 - x : p - 1, v);
}

TEST(PresentationTypes, RandomValuesAndOptionsAsPrintf) {
    const std::uint64_t seed = seed_from_environment();
    std::mt19937_64 rng{seed};
    constexpr int count = 20000;
    int failures = 0;
    for (int i = 0; i < count && failures < 10; ++i) {
        const double v = draw(rng);
        const RandomSpec s = draw_spec(rng);
        const auto expect = [&](const std::string& got, const std::string& expected, const char* form) {
            if (got == expected) return;
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", value " << c_text("%a", v) << ", form " << form
                          << ", printf flags '" << s.flags << "' precision " << s.precision << ": " << got
                          << " != " << expected;
        };
        const std::string f = "%" + s.flags + ".*";
        expect(render<Fixed>(v, s.options), c_text(f + "f", s.precision, v), "f");
        expect(render<UpperFixed>(v, s.options), c_text(f + "F", s.precision, v), "F");
        if (s.options.alternate()) {
            expect(render<General>(v, s.options), c_general_by_definition(v, s, false), "#g");
            expect(render<UpperGeneral>(v, s.options), c_general_by_definition(v, s, true), "#G");
        } else {
            expect(render<General>(v, s.options), c_text(f + "g", s.precision, v), "g");
            expect(render<UpperGeneral>(v, s.options), c_text(f + "G", s.precision, v), "G");
        }
        if (!s.options.width()) {
            expect(render<Exponent>(v, s.options), without_exponent_padding(c_text(f + "e", s.precision, v)),
                   "e");
        }
        // The binary32 value nearest, exactly as printf sees it widened.
        const float w = static_cast<float>(v);
        if (std::isfinite(w) && !s.options.alternate()) {
            expect(render<Fixed>(w, s.options), c_text(f + "f", s.precision, double(w)), "f of float");
            expect(render<General>(w, s.options), c_text(f + "g", s.precision, double(w)), "g of float");
        }
    }
    std::cout << count << " values, seed " << seed << "\n";
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

// std::to_chars' hexadecimal form, shortest or with a precision, upper-cased for `A`.
template <class T>
std::string to_chars_hex(T value, int precision, bool upper) {
    char text[64];
    const auto r = precision < 0
                       ? std::to_chars(text, text + sizeof text, value, std::chars_format::hex)
                       : std::to_chars(text, text + sizeof text, value, std::chars_format::hex, precision);
    std::string s(text, r.ptr);
    if (upper) {
        for (char& c : s)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

template <class T>
void hex_as_to_chars(T v, std::uint64_t seed, int& failures) {
    for (int precision = -1; precision <= 15; ++precision) {
        FormattingOptions o{};
        if (precision >= 0) o = o.with_precision(std::uint16_t(precision));
        const std::string lower = render<HexFloat>(v, o);
        const std::string upper = render<UpperHexFloat>(v, o);
        if (lower != to_chars_hex(v, precision, false) || upper != to_chars_hex(v, precision, true)) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", value " << c_text("%a", double(v)) << ", precision "
                          << precision << ": " << lower << " / " << upper
                          << " != " << to_chars_hex(v, precision, false);
        }
    }
}

TEST(PresentationTypes, HexadecimalAsToChars) {
    const std::uint64_t seed = seed_from_environment();
    std::mt19937_64 rng{seed};
    int failures = 0;
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              -1.5,
                              0.1,
                              3.0,
                              1e-320,
                              5e-324,
                              2.2250738585072014e-308,
                              1.7976931348623157e308,
                              0x1.08p0,
                              0x1.18p0,
                              0x1.fffffffffffffp0,
                              0x1.8p0,
                              0x0.fffffffffffffp-1022};
    for (const double v : doubles)
        hex_as_to_chars(v, seed, failures);
    const float floats[] = {0.0f, 1.0f, 0.1f, 1e-45f, 1.1754942e-38f, 3.4028235e38f, 0x1.fffffep0f};
    for (const float v : floats)
        hex_as_to_chars(v, seed, failures);
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const double v = std::bit_cast<double>(rng());
        if (std::isfinite(v)) hex_as_to_chars(v, seed, failures);
        const float w = std::bit_cast<float>(std::uint32_t(rng()));
        if (std::isfinite(w)) hex_as_to_chars(w, seed, failures);
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

TEST(PresentationTypes, HexadecimalWithOptions) {
    check({
        {__LINE__, format("{:a} {:A} {:.0a} {:#.0a}"_fmt, 1.0, 10.0, 1.5, 1.0), "1p+0 1.4P+3 2p+0 1.p+0"},
        {__LINE__, format("[{:>12a}] [{:+012a}] [{: a}]"_fmt, 1.5, 1.5, -1.5),
         "[      1.8p+0] [+000001.8p+0] [-1.8p+0]"},
        {__LINE__, format("{:a} {:A} {:a}"_fmt, nan, -inf, inf), "NaN -INF inf"},
        {__LINE__, format("{:a} {:.3a}"_fmt, 0.1f, 0.1f), "1.99999ap-4 1.99ap-4"},
    });
}

// A random spec string `[[fill]align][sign][#][0][width][.precision][type]`, read at run time,
// against a text made by the references alone: the C library's conversion (or std::to_chars for
// `a` and the shortest forms) with the sign and `#`, then padded by the grammar's rules as
// grammar_padding.hpp writes them out. Widths count scalar values.
struct SpecDraw {
    std::string spec;
    std::string fill = " ";
    char align = 0;  // 0, '<', '>' or '^'
    char sign = 0;   // 0, '+' or ' '
    bool alternate = false;
    bool zero = false;
    int width = 0;
    int precision = -1;
    char type = 0;  // 0 (the display form) or one of fFeEgGaA
};

SpecDraw draw_spec_text(std::mt19937_64& rng) {
    static const char* const fills[] = {"*", " ", "0", "x", "\u00e9", "\u2192", "\U0001F921"};
    static constexpr char aligns[] = {0, '<', '>', '^'};
    static constexpr char types[] = {0, 'f', 'F', 'e', 'E', 'g', 'G', 'a', 'A'};
    SpecDraw d;
    d.type = types[rng() % std::size(types)];
    d.align = aligns[rng() % std::size(aligns)];
    if (d.align != 0 && rng() % 2 == 0) d.fill = fills[rng() % std::size(fills)];
    d.sign = "\0+ "[rng() % 3];
    d.alternate = d.type != 0 && rng() % 3 == 0;  // `#` belongs to the presentation types
    d.zero = rng() % 3 == 0;
    if (rng() % 4 != 0) d.width = int(1 + rng() % 40);
    // The display form's precision, or none for the shortest digits; e likewise.
    if (rng() % 4 != 0) d.precision = int(rng() % 30);
    if (d.align != 0) d.spec += (rng() % 2 == 0 && d.fill == " " ? "" : d.fill) + d.align;
    if (d.sign != 0) d.spec += d.sign;
    if (d.alternate) d.spec += '#';
    if (d.zero) d.spec += '0';
    if (d.width > 0) d.spec += std::to_string(d.width);
    if (d.precision >= 0) d.spec += "." + std::to_string(d.precision);
    if (d.type != 0) d.spec += d.type;
    return d;
}

// The shortest digits of `v` from std::to_chars in the given notation.
template <class T>
std::string to_chars_shortest(T v, std::chars_format notation) {
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, v, notation).ptr);
}

// The shortest digits as this library picks them, in to_chars' scientific text (d.ddde±X):
// to_chars' own, except that of two equally near candidates, which to_chars settles by the
// even last digit, the larger is taken. The exact value is such a tie when its digits after the
// n shortest ones are a 5 alone (printf writes them exactly: 800 digits hold any double's).
template <class T>
std::string shortest_scientific(T v) {
    const std::string ours = to_chars_shortest(v, std::chars_format::scientific);
    std::string digits = ours.substr(0, ours.find('e'));
    if (digits.size() > 1) digits.erase(1, 1);
    const std::string exact = c_text("%.800e", double(v));
    std::string exact_digits = exact.substr(0, exact.find('e'));
    exact_digits.erase(1, 1);
    const std::size_t n = digits.size();
    if (exact_digits[n] != '5' || exact_digits.find_first_not_of('0', n + 1) != std::string::npos)
        return ours;
    std::string larger = exact_digits.substr(0, n);
    int x = std::atoi(exact.c_str() + exact.find('e') + 1);
    std::size_t i = n;
    while (i > 0 && larger[i - 1] == '9')
        larger[--i] = '0';
    if (i == 0) {
        larger = "1" + larger.substr(0, n - 1);
        ++x;
    } else {
        ++larger[i - 1];
    }
    std::string text = larger.substr(0, 1) + (n > 1 ? "." + larger.substr(1) : "") + (x < 0 ? "e-" : "e+") +
                       (std::abs(x) < 10 ? "0" : "") + std::to_string(std::abs(x));
    T back{};
    std::from_chars(text.data(), text.data() + text.size(), back);
    return back == v ? text : ours;
}

// to_chars' shortest scientific text (d.ddde±X) in decimal notation: the same digits, then zeros
// to the point, or "0." and zeros before them. (to_chars' own fixed notation writes a large value's
// exact integer digits instead of zeros after the shortest digits: as short, and not this form.)
std::string plain_decimal(const std::string& scientific) {
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    const int x = std::atoi(scientific.c_str() + e + 1);
    const int n = int(digits.size());
    if (x < 0) return "0." + std::string(std::size_t(-x - 1), '0') + digits;
    if (x >= n - 1) return digits + std::string(std::size_t(x - (n - 1)), '0');
    return digits.substr(0, std::size_t(x + 1)) + "." + digits.substr(std::size_t(x + 1));
}

// The unpadded text of `v` under the draw: sign, then digits, as the references write them.
template <class T>
std::string reference_body(T v, const SpecDraw& d) {
    const std::string sign = std::signbit(v) ? "-" : d.sign == 0 ? "" : std::string(1, d.sign);
    const T magnitude = std::fabs(v);
    const bool upper = d.type == 'F' || d.type == 'E' || d.type == 'G' || d.type == 'A';
    if (std::isinf(v)) return sign + (upper ? "INF" : "inf");
    const std::string flags = d.alternate ? "%#" : "%";
    const std::string p = d.precision >= 0 ? ".*" : "";
    const int precision = d.precision >= 0 ? d.precision : 6;
    const double wide = double(magnitude);
    switch (d.type) {
        case 0:
            if (d.precision >= 0) return sign + c_text("%.*f", d.precision, wide);
            return sign + plain_decimal(shortest_scientific(magnitude));
        case 'f':
        case 'F': return sign + c_text(flags + ".*" + d.type, precision, wide);
        case 'e':
        case 'E': {
            std::string text = d.precision >= 0 ? c_text(flags + ".*" + d.type, d.precision, wide)
                                                : shortest_scientific(magnitude);
            if (d.precision < 0 && d.alternate && text.find('.') == std::string::npos) text.insert(1, ".");
            if (d.precision < 0 && upper) text = upper_case(text);
            return sign + without_exponent_padding(text);
        }
        case 'g':
        case 'G': {
            if (!d.alternate) return sign + c_text(flags + ".*" + d.type, precision, wide);
            RandomSpec r{FormattingOptions{}, "#", precision};
            return sign + c_general_by_definition(wide, r, upper);
        }
        default: {  // a, A
            std::string text = to_chars_hex(magnitude, d.precision, upper);
            if (d.alternate && text.find('.') == std::string::npos) text.insert(1, ".");
            return sign + text;
        }
    }
}

template <class T>
std::string reference_text(T v, const SpecDraw& d) {
    const testing::GrammarPadding padding{d.fill, d.align, d.zero, std::size_t(d.width)};
    return testing::grammar_padded(reference_body(v, d), padding, true, std::isfinite(v));
}

TEST(PresentationTypes, RandomSpecStringsAsReferences) {
    const std::uint64_t seed = seed_from_environment();
    std::mt19937_64 rng{seed + 2};
    int failures = 0;
    const auto expect = [&](const std::string& value, const SpecDraw& d, const FormattedText& got,
                            const std::string& expected) {
        if (got && got.text == expected) return;
        ++failures;
        ADD_FAILURE() << "seed " << seed << ", value " << value << ", spec '{:" << d.spec
                      << "}': " << (got ? got.text : std::string(got.fault->what())) << " != " << expected;
    };
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const SpecDraw d = draw_spec_text(rng);
        const std::string text = "{:" + d.spec + "}";
        double v = i % 50 == 0 ? (i % 100 == 0 ? inf : -inf) : draw(rng);
        expect(c_text("%a", v), d, format(runtime(text), v), reference_text(v, d));
        const float w = static_cast<float>(v);
        // A binary32 value in the display form reads back as a float: its own shortest digits.
        if (std::isfinite(w) || std::isinf(v))
            expect(c_text("%a", double(w)) + "f", d, format(runtime(text), w), reference_text(w, d));
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

TEST(PresentationTypes, AlternateFormOfScientificNotation) {
    check({
        {__LINE__, format("{:#e} {:#e} {:#E} {:#e}"_fmt, 1.0, 1.5, 0.0, 1e-7), "1.e0 1.5e0 0.E0 1.e-7"},
        {__LINE__, format("{:#.0e} {:#.0e} {:#.0E} {:#.1e}"_fmt, 2.5, 9.5, 0.0, 1.0), "2.e0 1.e1 0.E0 1.0e0"},
        {__LINE__, format("[{:>#6e}] [{:#06e}]"_fmt, 3.0, 3.0), "[  3.e0] [003.e0]"},
    });
}

// The examples of the standard's formatting clause ([format.string.general], [format.string.std]
// and [format.string.escaped], C++23), written out from its wording, with NaN spelled as this
// library spells it. Left out, since they read otherwise here on purpose (README, "Coming from
// std::format"): `{:6d}` and `{:+06d}` of a char (d is for integers), `{:L}` (refused), the
// widths of "你好你好" and "🤡🤡🤡" (counted in scalar values, not display columns), and the
// debug texts whose escapes differ: U+0000 is \0, a byte that starts no character \xc3, and
// every grapheme extender (U+0301 after its e, U+FE0F) and U+200D is escaped.
TEST(PresentationTypes, StandardExamples) {
    const double pi = 3.14159265358979323846;
    check({
        // [format.string.general]: automatic and manual indexing.
        {__LINE__, format("{} to {}"_fmt, "a", "b"), "a to b"},
        {__LINE__, format("{1} to {0}"_fmt, "a", "b"), "b to a"},
        // [format.string.std]: fill and align.
        {__LINE__, format("{:6}"_fmt, 42), "    42"},
        {__LINE__, format("{:6}"_fmt, 'x'), "x     "},
        {__LINE__, format("{:*<6}"_fmt, 'x'), "x*****"},
        {__LINE__, format("{:*>6}"_fmt, 'x'), "*****x"},
        {__LINE__, format("{:*^6}"_fmt, 'x'), "**x***"},
        {__LINE__, format("{:6}"_fmt, true), "true  "},
        {__LINE__, format("{:*<6.3}"_fmt, "123456"), "123***"},
        {__LINE__, format("{:02}"_fmt, 1234), "1234"},
        {__LINE__, format("{:*<}"_fmt, "12"), "12"},
        {__LINE__, format("{:*<6}"_fmt, "12345678"), "12345678"},
        {__LINE__, format("{:\U0001F921^6}"_fmt, "x"), "\U0001F921\U0001F921x\U0001F921\U0001F921\U0001F921"},
        // Sign.
        {__LINE__, format("{0:},{0:+},{0:-},{0: }"_fmt, 1), "1,+1,1, 1"},
        {__LINE__, format("{0:},{0:+},{0:-},{0: }"_fmt, -1), "-1,-1,-1,-1"},
        {__LINE__, format("{0:},{0:+},{0:-},{0: }"_fmt, inf), "inf,+inf,inf, inf"},
        {__LINE__, format("{0:},{0:+},{0:-},{0: }"_fmt, nan), "NaN,+NaN,NaN, NaN"},
        // The 0 flag, ignored under an explicit alignment.
        {__LINE__, format("{:+06d}"_fmt, 120), "+00120"},
        {__LINE__, format("{:#06x}"_fmt, 0xa), "0x000a"},
        {__LINE__, format("{:<06}"_fmt, -42), "-42   "},
        // Width and precision, given or taken from arguments.
        {__LINE__, format("{:10f}"_fmt, pi), "  3.141593"},
        {__LINE__, format("{:{}f}"_fmt, pi, 10), "  3.141593"},
        {__LINE__, format("{:.5f}"_fmt, pi), "3.14159"},
        {__LINE__, format("{:.{}f}"_fmt, pi, 5), "3.14159"},
        {__LINE__, format("{:10.5f}"_fmt, pi), "   3.14159"},
        {__LINE__, format("{:{}.{}f}"_fmt, pi, 10, 5), "   3.14159"},
        // Integer presentation types.
        {__LINE__, format("{}"_fmt, 42), "42"},
        {__LINE__, format("{0:b} {0:d} {0:o} {0:x}"_fmt, 42), "101010 42 52 2a"},
        {__LINE__, format("{0:#x} {0:#X}"_fmt, 42), "0x2a 0X2A"},
        // [format.string.escaped]: the debug form of texts and characters.
        {__LINE__, format("[{}]"_fmt, "h\tllo"), "[h\tllo]"},
        {__LINE__, format("[{:?}]"_fmt, "h\tllo"), "[\"h\\tllo\"]"},
        {__LINE__,
         format("[{:?}]"_fmt,
                "\u0421\u043f\u0430\u0441\u0438\u0431\u043e, \u0412\u0438\u043a\u0442\u043e\u0440 \u2665!"),
         "[\"\u0421\u043f\u0430\u0441\u0438\u0431\u043e, \u0412\u0438\u043a\u0442\u043e\u0440 \u2665!\"]"},
        {__LINE__, format("[{:?}, {:?}]"_fmt, '\'', '"'), "['\\'', '\"']"},
        {__LINE__, format("[{:?}]"_fmt, "\u0301"), "[\"\\u{301}\"]"},
        {__LINE__, format("[{:?}]"_fmt, "\\\u0301"), "[\"\\\\\\u{301}\"]"},
    });
}

}  // namespace
}  // namespace pexora
