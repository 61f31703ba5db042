// The presentation types and flags that C++ programmers bring from the standard formatting
// grammar, against independent references: the C library's printf conversions for integers
// and floats, std::to_chars for hexadecimal floating point, and the standard's own examples.

#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/options/options_fixtures.hpp"
#include "tests/support/c_text.hpp"
#include "tests/support/grammar_padding.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::upper_case;
using testing::without_exponent_padding;

// Brace-filled in this order by the tables below. The line is kept because the comparison happens
// in check(), away from the row that supplied the texts.
struct Row {
    int line;
    std::string got;
    std::string expected;
};

// Reports each wrong row and carries on, so one failing spelling does not hide the ones after it.
void check(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

// What printf writes for one conversion of one value.
template <class... Ts>
std::string printf_text(const char* conversion, Ts... values) {
    // The values go through C variable arguments, where nothing converts them to what the
    // conversion expects: `%lld` needs a long long, `%d` an int. A float arrives as a double.
    char text[2048];
    // The result is the full length without the terminator and is used as it stands, so the
    // conversion has to be valid and its text shorter than the buffer. Three fixed conversions of
    // the largest float in one call take 138 characters.
    const int n = std::snprintf(text, sizeof text, conversion, values...);
    return std::string(text, std::size_t(n));
}

// Lengths on both sides of the width 8 used below: 42 needs padding, 123456789 is already too
// long. They are long long to match the `%lld` in each conversion.
constexpr long long integer_values[] = {0,
                                        7,
                                        -7,
                                        42,
                                        -300,
                                        123456789,
                                        std::numeric_limits<long long>::min(),
                                        std::numeric_limits<long long>::max()};

// `{:<spec>d}` of every integer value against printf's `%<conversion>lld`.
template <FixedString S>
void integers_as_printf(int line, FormatString<S> spec, const char* conversion) {
    for (const long long v : integer_values) {
        // The message carries the caller's line and the value, because the same comparison runs
        // for eight values on behalf of many calls.
        EXPECT_EQ(format(spec, v), printf_text(conversion, v)) << "row at line " << line << ", value " << v;
    }
}

TEST(StdGrammar, DecimalIntegersAsPrintf) {
    // The two grammars spell the same options differently: printf's `-` flag is the alignment "<"
    // here, and it comes before the sign instead of among the flags.
    integers_as_printf(__LINE__, "{:d}"_fmt, "%lld");
    integers_as_printf(__LINE__, "{: d}"_fmt, "% lld");
    integers_as_printf(__LINE__, "{:+d}"_fmt, "%+lld");
    integers_as_printf(__LINE__, "{:8d}"_fmt, "%8lld");
    integers_as_printf(__LINE__, "{:<8d}"_fmt, "%-8lld");
    integers_as_printf(__LINE__, "{:08d}"_fmt, "%08lld");
    // The space holds the sign column even with zero padding: 42 becomes " 0000042", a space and
    // seven digits.
    integers_as_printf(__LINE__, "{: 08d}"_fmt, "% 08lld");
    integers_as_printf(__LINE__, "{:+08}"_fmt, "%+08lld");
    // The longest value, the minimum, has 20 characters, so with width 25 each of the eight values
    // gets some padding.
    integers_as_printf(__LINE__, "{: 25}"_fmt, "% 25lld");
    integers_as_printf(__LINE__, "{:< 12}"_fmt, "%- 12lld");
    // printf's `-` with `0` pads with spaces on the right, as an explicit alignment does here.
    integers_as_printf(__LINE__, "{:<012}"_fmt, "%-012lld");
}

TEST(StdGrammar, DecimalAndTextTypesAreTheDisplayForms) {
    // Has its top bit set, so it would print as -56 if it were read as signed. With `d` a
    // character type prints as a number.
    const unsigned char byte = 200;
    const signed char small = -128;
    const char* c_text = "h\u00e9llo";
    const std::string text = "abc";
    // bool and texts go to the left by default, numbers to the right. `{:>7s}` counts the five
    // scalar values of c_text, not its six UTF-8 bytes, and so adds two spaces.
    check({
        {__LINE__, format("{:d} {:d} {:d}"_fmt, byte, small, 18446744073709551615ull),
         "200 -128 18446744073709551615"},
        {__LINE__, format("[{:*^7d}] [{:x<4d}]"_fmt, -5, 3), "[**-5***] [3xxx]"},
        {__LINE__, format("{:s} {:s} {:s} {:s}"_fmt, true, false, "lit", text), "true false lit abc"},
        {__LINE__, format("[{:>7s}] [{:.2s}] [{:*^9.3s}]"_fmt, c_text, c_text, std::string_view{"xyzw"}),
         "[  h\u00e9llo] [h\u00e9] [***xyz***]"},
        {__LINE__, format("[{:6s}] [{:>6s}]"_fmt, true, false), "[true  ] [ false]"},
    });
}

TEST(StdGrammar, SpaceSignOnNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The sign option also applies to NaN and infinity, but the zero flag does not: `{:06}` of
    // infinity is padded with spaces on the left, since zeros before "inf" would make no number.
    // For finite values the sign counts in the width: `{: 08.2}` of 3.14159 is a space, three
    // zeros and "3.14".
    check({
        {__LINE__, format("[{: }] [{: }] [{: }]"_fmt, 1.5, -1.5, 0.0), "[ 1.5] [-1.5] [ 0]"},
        {__LINE__, format("[{: }] [{: }] [{: }]"_fmt, nan, inf, -inf), "[ NaN] [ inf] [-inf]"},
        {__LINE__, format("[{: 08.2}] [{: e}] [{: ?}]"_fmt, 3.14159, 1500.0, 2.0),
         "[ 0003.14] [ 1.5e3] [ 2.0]"},
        {__LINE__, format("[{: x}] [{: #o}] [{: b}] [{: x?}]"_fmt, 255, 8, -5, 255),
         "[ ff] [ 010] [-101] [ ff]"},
        {__LINE__, format("[{:+}] [{: 6}] [{:<+6}]"_fmt, nan, nan, nan), "[+NaN] [   NaN] [+NaN  ]"},
        {__LINE__, format("[{:06}] [{:+06}] [{:*<06}]"_fmt, inf, nan, -inf), "[   inf] [  +NaN] [-inf**]"},
    });
}

TEST(StdGrammar, ZeroFlagGivesWayToAnAlignment) {
    // With an alignment, the padding goes outside the whole number, prefix included: 255 becomes
    // "0xff****". Without one, the zeros go inside, after the "0x".
    check({
        {__LINE__, format("[{:<05}] [{:>05}] [{:^05}] [{:05}]"_fmt, -3, -3, -3, -3),
         "[-3   ] [   -3] [ -3  ] [-0003]"},
        {__LINE__, format("[{:*<#08x}] [{:#08x}]"_fmt, 255, 255), "[0xff****] [0x0000ff]"},
        {__LINE__, format("[{:<08.2}] [{:08.2}]"_fmt, -2.5, -2.5), "[-2.50   ] [-0002.50]"},
    });
}

// A random spec string for an integer or a text, read at run time, against a text made without
// the library: std::to_chars' digits in the base, the sign and the standard's prefixes ("0x",
// "0X", "0b", "0B", and "0" before a non-zero octal value), padded by the grammar's rules
// (grammar_padding.hpp); a text's first p scalar values under a precision p.
struct IntegerSpec {
    // The part between "{:" and "}". The other fields hold the same choices in separate form for
    // the reference, so both have to be set together or the two sides would describe different
    // formats.
    std::string spec;
    testing::GrammarPadding padding;
    // 0 when no sign option was drawn, otherwise "+" or a space.
    char sign = 0;
    bool alternate = false;
    char type = 0;  // 0 or one of d x X o b B
};

// One to four bytes long in UTF-8, hence strings and not characters. "0" and "x" are included
// because they mean a flag and a type when no alignment follows them.
const char* const fills[] = {"*", " ", "0", "x", "\u00e9", "\u2192", "\U0001F921"};
constexpr char aligns[] = {0, '<', '>', '^'};

// [[fill]align] and the width, the parts every type takes; the rest goes between them.
std::string padding_spec(std::mt19937_64& rng, testing::GrammarPadding& p) {
    p.align = aligns[rng() % std::size(aligns)];
    // A fill is drawn only along with an alignment, as the grammar reads one only in front of "<",
    // ">" or "^".
    if (p.align != 0 && rng() % 2 == 0) p.fill = fills[rng() % std::size(fills)];
    if (rng() % 4 != 0) p.width = std::size_t(1 + rng() % 30);
    if (p.align == 0) return "";
    // A space fill is left out half of the time, since leaving it out and writing it must give the
    // same text. The width is not in the returned text; the caller appends it after its own flags.
    return (rng() % 2 == 0 && p.fill == " " ? "" : p.fill) + p.align;
}

IntegerSpec draw_integer_spec(std::mt19937_64& rng) {
    static constexpr char types[] = {0, 'd', 'x', 'X', 'o', 'b', 'B'};
    IntegerSpec d;
    d.type = types[rng() % std::size(types)];
    d.spec = padding_spec(rng, d.padding);
    // Indexes a literal that starts with a NUL: 0 gives no sign, 1 gives "+", 2 gives a space. The
    // remainder of 3 stays short of the terminator.
    d.sign = "\0+ "[rng() % 3];
    d.alternate = d.type != 0 && d.type != 'd' && rng() % 2 == 0;  // `#` is for the bases
    d.padding.zero = rng() % 3 == 0;
    // The pieces must be appended in the order of the grammar: sign, `#`, `0`, width, type. A full
    // draw looks like ">+#010x".
    if (d.sign != 0) d.spec += d.sign;
    if (d.alternate) d.spec += '#';
    if (d.padding.zero) d.spec += '0';
    // Width 0 stands for no width and is not written, because a "0" here would be read as the zero
    // flag.
    if (d.padding.width > 0) d.spec += std::to_string(d.padding.width);
    if (d.type != 0) d.spec += d.type;
    return d;
}

// Sign and magnitude come apart so that the minimum of long long can be passed, whose magnitude
// fits only the unsigned type.
std::string reference_integer(bool negative, unsigned long long magnitude, const IntegerSpec& d) {
    const int base = d.type == 'x' || d.type == 'X'   ? 16
                     : d.type == 'o'                  ? 8
                     : d.type == 'b' || d.type == 'B' ? 2
                                                      : 10;
    // Exactly enough for 64 binary digits. No terminator is needed, since the string is built from
    // the start and the end pointer.
    char digits[64];
    std::string text(digits, std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr);
    // std::to_chars writes the digits above 9 in lower case.
    if (d.type == 'X') {
        for (char& c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string prefix;
    if (d.alternate) {
        // Octal zero gets no prefix, or it would read "00". The other bases use their type letter,
        // which keeps the case: "0x", "0X", "0b" or "0B".
        if (d.type == 'o')
            prefix = magnitude != 0 ? "0" : "";
        else
            prefix = std::string("0") + d.type;
    }
    const std::string sign = negative ? "-" : d.sign == 0 ? "" : std::string(1, d.sign);
    // The prefix length goes along because the zeros belong after the prefix: 255 under "#08x" is
    // "0x0000ff", not "00000xff".
    return testing::grammar_padded(sign + prefix + text, d.padding, true, true, prefix.size());
}

TEST(StdGrammar, RandomIntegerSpecsAsReferences) {
    // A fixed seed draws the same specs on each run, so a reported failure can be repeated.
    std::mt19937_64 rng{20261222};
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        const IntegerSpec d = draw_integer_spec(rng);
        const std::string text = "{:" + d.spec + "}";
        // Shifting by 0 to 63 spreads the values over all lengths; unshifted draws would nearly
        // all be close to 20 digits.
        const unsigned long long bits = rng() >> (rng() % 64);
        const auto expect = [&](const FormattedText& got, const std::string& expected, const char* type) {
            // A result converts to false when it holds a fault, so this is tested before the text
            // is compared, and what() is read only in that case.
            if (got && got.text == expected) return;
            ++failures;
            ADD_FAILURE() << type << " " << bits << ", spec '" << text
                          << "': " << (got ? got.text : std::string(got.fault->what())) << " != " << expected;
        };
        const auto as_signed = static_cast<long long>(bits) * (rng() % 2 == 0 ? 1 : -1);
        // Read from the product and not from the drawn factor, because bits with the top bit set
        // are negative before the multiplication.
        const bool negative = as_signed < 0;
        // Unsigned subtraction wraps round, which gives the right magnitude even for the minimum,
        // where negating the signed value would overflow.
        const auto magnitude = negative ? 0 - static_cast<unsigned long long>(as_signed)
                                        : static_cast<unsigned long long>(as_signed);
        expect(format(runtime(text), as_signed), reference_integer(negative, magnitude, d), "long long");
        expect(format(runtime(text), bits), reference_integer(false, bits, d), "unsigned long long");
        // Keeps the low 16 bits, so the sign can change: 40000 becomes -25536. The reference
        // therefore takes the sign and magnitude from small itself; its negation is done in int,
        // where 32768 fits.
        const auto small = static_cast<short>(as_signed);
        expect(
            format(runtime(text), small),
            reference_integer(small < 0, static_cast<unsigned long long>(small < 0 ? -int(small) : small), d),
            "short");
    }
    EXPECT_EQ(failures, 0);
}

TEST(StdGrammar, RandomTextSpecsAsReferences) {
    static const char* const pieces[] = {"a", "Z", " ", "\u00e9", "\u4f60", "\U0001F600", "-"};
    std::mt19937_64 rng{20261223};
    int failures = 0;
    for (int i = 0; i < 5000 && failures < 10; ++i) {
        testing::GrammarPadding padding;
        std::string spec = padding_spec(rng, padding);
        if (padding.width > 0) spec += std::to_string(padding.width);
        // -1 means no precision. The others, 0 to 11, meet texts of 0 to 14 pieces, so some cut
        // the text and some do not.
        const int precision = rng() % 3 == 0 ? -1 : int(rng() % 12);
        if (precision >= 0) spec += "." + std::to_string(precision);
        if (rng() % 2 == 0) spec += 's';
        std::string value;
        std::string cut;  // its first `precision` scalar values
        const std::size_t length = rng() % 15;
        for (std::size_t k = 0; k < length; ++k) {
            value += pieces[rng() % std::size(pieces)];
            // Each piece is one scalar value, so k counts them. With precision 3 and five pieces,
            // cut stops growing after the third.
            if (precision < 0 || k < std::size_t(precision)) cut = value;
        }
        if (precision == 0) cut.clear();
        const std::string text = "{:" + spec + "}";
        const std::string expected = testing::grammar_padded(cut, padding, false);
        const FormattedText got = format(runtime(text), value);
        // `bool` takes no precision, as in the standard (it is for texts and floating point).
        const FormattedText got_bool = format(runtime(text), length % 2 == 0);
        const std::string bool_expected =
            testing::grammar_padded(length % 2 == 0 ? "true" : "false", padding, false);
        // With a precision the right outcome for a bool is a fault, so a rendered text counts as
        // the failure there.
        const bool bool_right = precision < 0 ? got_bool && got_bool.text == bool_expected : !got_bool;
        if (got && got.text == expected && bool_right) continue;
        ++failures;
        ADD_FAILURE() << "'" << value << "', spec '" << text << "': " << (got ? got.text : "fault")
                      << " != " << expected << "; bool: " << (got_bool ? got_bool.text : "fault")
                      << " against " << bool_expected;
    }
    EXPECT_EQ(failures, 0);
}

// The text of a compiled string, checked to be that of the same string as a plain literal and
// read at run time.
template <FixedString S, class... Ts>
std::string in_every_kind(FormatString<S> compiled, const Ts&... values) {
    const std::string text = format(compiled, values...);
    EXPECT_EQ(format(S.chars, values...), text) << "plain literal " << S.view();
    const FormattedText at_run_time = format(runtime(S.view()), values...);
    // Checked apart from the text, so that a string refused at run time is told from one rendered
    // differently.
    EXPECT_TRUE(at_run_time) << "run-time string " << S.view();
    EXPECT_EQ(at_run_time.text, text) << "run-time string " << S.view();
    return text;
}

template <class T>
std::string to_chars_text(T v, std::chars_format form, int precision = -1) {
    // Callers must keep the text within 128 characters, as the error code is not looked at. A
    // negative precision selects the overload that writes the shortest digits for the type of v.
    char text[128];
    const auto r = precision < 0 ? std::to_chars(text, text + sizeof text, v, form)
                                 : std::to_chars(text, text + sizeof text, v, form, precision);
    return std::string(text, r.ptr);
}

// Spellings C++ programmers write, each against printf, std::to_chars or a text the test builds,
// in all three kinds of format string.
TEST(StdGrammar, SpellingsProgrammersWrite) {
    using testing::grammar_padded;
    using testing::GrammarPadding;
    char binary[64];
    // The halves under `.0f` are exact in binary, so they are true ties and go to the even digit:
    // 0.5 gives 0, 1.5 and 2.5 both give 2. In `{:*<{}}|` the width comes from the next argument.
    check({
        // printf's # writes no "0x" before 0; the standard's always does.
        {__LINE__, in_every_kind("{:#x} {:#X} {:#o} {:#o} {:#x}"_fmt, 255, 255, 8, 0, 0),
         printf_text("%#x %#X %#o %#o ", 255, 255, 8, 0) + "0x0"},
        {__LINE__, in_every_kind("{:#b} {:#B} {:#010b}"_fmt, 5, 5, -5),
         "0b" + std::string(binary, std::to_chars(binary, binary + 64, 5, 2).ptr) + " 0B101 -0b0000101"},
        {__LINE__, in_every_kind("{:c}{:c}{:>3c}"_fmt, 72, 105, 33), printf_text("%c%c%3c", 72, 105, 33)},
        {__LINE__, in_every_kind("{:+.3e}"_fmt, 1234.5678),
         without_exponent_padding(printf_text("%+.3e", 1234.5678))},
        {__LINE__, in_every_kind("{:+.3e}"_fmt, -0.0), without_exponent_padding(printf_text("%+.3e", -0.0))},
        {__LINE__, in_every_kind("{:^#12.4g}"_fmt, 3.0),
         grammar_padded(printf_text("%#.4g", 3.0), GrammarPadding{" ", '^', false, 12}, true)},
        {__LINE__, in_every_kind("{:^#12.4g}"_fmt, 1e-5),
         grammar_padded(printf_text("%#.4g", 1e-5), GrammarPadding{" ", '^', false, 12}, true)},
        {__LINE__, in_every_kind("[{:s}] [{:>7s}]"_fmt, true, false), "[true] [  false]"},
        {__LINE__, in_every_kind("{{{}}} }}{{ {{}}"_fmt, 1), "{" + printf_text("%d", 1) + "} }{ {}"},
        {__LINE__, in_every_kind("{0}{0}{1}{0}"_fmt, 7, 'x'), "77x7"},
        {__LINE__, in_every_kind("{:65535}"_fmt, 1), std::string(65534, ' ') + "1"},
        {__LINE__, in_every_kind("{:*<{}}|"_fmt, "ab", 65535), "ab" + std::string(65533, '*') + "|"},
        {__LINE__,
         in_every_kind("{:.0f} {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}"_fmt, 0.5, 1.5, 2.5, -0.5, 3.5, 0.125),
         printf_text("%.0f %.0f %.0f %.0f %.0f %.2f", 0.5, 1.5, 2.5, -0.5, 3.5, 0.125)},
    });
    using double_limits = std::numeric_limits<double>;
    using float_limits = std::numeric_limits<float>;
    // Subnormals in `a`: the smallest, the largest and one between, and a precision on them.
    for (const double v : {double_limits::denorm_min(), std::nextafter(double_limits::min(), 0.0), 3e-310}) {
        EXPECT_EQ(in_every_kind("{:a}"_fmt, v), to_chars_text(v, std::chars_format::hex)) << v;
        // Three digits force a rounding of the fraction, which the full form above does not need.
        EXPECT_EQ(in_every_kind("{:.3A}"_fmt, v), upper_case(to_chars_text(v, std::chars_format::hex, 3)))
            << v;
    }
    for (const float v : {float_limits::denorm_min(), std::nextafter(float_limits::min(), 0.0f), 3e-40f}) {
        EXPECT_EQ(in_every_kind("{:a}"_fmt, v), to_chars_text(v, std::chars_format::hex)) << v;
        EXPECT_EQ(in_every_kind("{:.1a}"_fmt, v), to_chars_text(v, std::chars_format::hex, 1)) << v;
    }
    // `g` on both sides of its switches to scientific notation: exponent -5, and the precision.
    for (const double v : {1e-5, 0.0001, 9.99999e-5, 0.000099999951, 0.00009999994, 99999.95, 999999.4,
                           999999.5, 1e15, 1e16, 9999995.0, 123456789.0}) {
        // The exponent is judged after rounding to the precision. Under `g`, six digits turn
        // 0.000099999951 into 0.0001, which stays fixed, while 0.00009999994 becomes 9.99999e-05.
        // Likewise 999999.5 rounds up to 1e+06 and 999999.4 stays 999999. printf's two-digit
        // exponents are expected unchanged here.
        EXPECT_EQ(in_every_kind("{:g}|{:.16g}|{:.17G}|{:#.3g}"_fmt, v, v, v, v),
                  printf_text("%g|%.16g|%.17G|%#.3g", v, v, v, v))
            << v;
    }
    // binary32 in every form, against printf on the same (exactly widened) value and to_chars.
    for (const float v :
         {0.1f, 1.5f, -2.75f, 3.4028235e38f, 1e-45f, 1.1754944e-38f, 16777216.0f, 1e-5f, 0.0f}) {
        const double w = v;
        EXPECT_EQ(in_every_kind("{:f} {:.3f} {:F} {:.10e}"_fmt, v, v, v, v),
                  printf_text("%f %.3f %F ", w, w, w) + without_exponent_padding(printf_text("%.10e", w)))
            << v;
        EXPECT_EQ(in_every_kind("{:g} {:.9G} {:#.3g}"_fmt, v, v, v), printf_text("%g %.9G %#.3g", w, w, w))
            << v;
        // Takes v, not w, because the shortest digits depend on the type: 0.1f needs a single
        // digit as a float, but its widened value needs many.
        EXPECT_EQ(in_every_kind("{:E}"_fmt, v),
                  without_exponent_padding(upper_case(to_chars_text(v, std::chars_format::scientific))))
            << v;
        EXPECT_EQ(in_every_kind("{:a} {:A}"_fmt, v, v),
                  to_chars_text(v, std::chars_format::hex) + " " +
                      upper_case(to_chars_text(v, std::chars_format::hex)))
            << v;
        // to_chars' fixed notation writes a large value's exact integer digits, not its shortest.
        if (std::fabs(v) < 1e7f) {
            // Leaves out 3.4028235e38f and 16777216.0f from the list above.
            EXPECT_EQ(in_every_kind("{}"_fmt, v), to_chars_text(v, std::chars_format::fixed)) << v;
        }
    }
}

TEST(StdGrammar, TupleOfOneFieldHasNoComma) {
    const std::tuple<int> one{1};
    const std::tuple<std::string_view> one_text{"a"};
    const std::tuple<int, int> two{1, 2};
    const std::tuple<std::tuple<int>> nested{std::tuple<int>{7}};
    // The pretty layout still ends its field with a comma, as it does for any number of fields;
    // only the one-line form of std::tuple goes without.
    check({
        {__LINE__, format("{:?}"_fmt, one), "(1)"},
        {__LINE__, format("{:?}"_fmt, one_text), "(\"a\")"},
        {__LINE__, format("{:?}"_fmt, two), "(1, 2)"},
        {__LINE__, format("{:?}"_fmt, nested), "((7))"},
        {__LINE__, format("{:>3?}"_fmt, one), "(  1)"},
        {__LINE__, format("{:#?}"_fmt, one), "(\n    1,\n)"},
        // A program type's one-field tuple through debug_tuple keeps its comma.
        {__LINE__, format("{:?}"_fmt, option_tests::Single{5}), "(5,)"},
    });
}

}  // namespace
}  // namespace pexora
