// The float forms under options: rows of (format string, value, expected text) written from the
// rules of the forms (float_form.hpp), precision rows checked against the C library's exact
// rounding, and the sink calls of padded and long forms.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora::testing {
namespace {

using namespace pexora::literals;
using Calls = std::vector<std::string>;

// Compares the output of the float forms with literal text, with the C library's text, and with
// the sequence of strings handed to the sink. The table tests render their rows through format and
// pass them to one checking function. Other tests run a form directly on a Formatter over a
// recording sink, which can also be told to fail at a given call, so they see where the output is
// split and where it stops. The last tests assemble a template by hand and push the precision to
// 65535.
constexpr double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
constexpr float inf_f = std::numeric_limits<float>::infinity();
const float nan_f = std::numeric_limits<float>::quiet_NaN();

// Lets an expected text state the length of a run of zeros as a number, where a literal would have
// to be counted by eye.
std::string zeros(std::size_t n) { return std::string(n, '0'); }

// The line is taken with __LINE__ where the row is written, so a failure points at that row and
// not at the shared loop in check.
struct Row {
    int line;
    std::string got;
    std::string expected;
};

// Uses EXPECT, not ASSERT, so one wrong row does not hide the rows after it. The texts in `got`
// were all made while the table was built, before the first comparison.
void check(const std::vector<Row>& rows) {
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.expected) << "line " << r.line;
}

// Padding is counted in characters, not bytes: "{:é^9}" puts three é on each side of the three
// characters of 1.5, although é takes two bytes in UTF-8. When centering leaves an odd number of
// places, the extra one goes to the right: 3.3 in width 8 leaves 5, split 2 and 3. A width smaller
// than the text changes nothing, so 123.456 in width 2 is written whole.
TEST(FloatOptions, ShortestFormsPadded) {
    check({
        {__LINE__, format("{:8}"_fmt, 3.3), "     3.3"},
        {__LINE__, format("{:>8}"_fmt, 3.3), "     3.3"},
        {__LINE__, format("{:<8}"_fmt, 3.3), "3.3     "},
        {__LINE__, format("{:^8}"_fmt, 3.3), "  3.3   "},
        {__LINE__, format("{:*>8}"_fmt, -7.2), "****-7.2"},
        {__LINE__, format("{:é^9}"_fmt, 1.5), "ééé1.5ééé"},
        {__LINE__, format("{:2}"_fmt, 123.456), "123.456"},
        {__LINE__, format("{:6}"_fmt, 0.0), "     0"},
        {__LINE__, format("{:6?}"_fmt, 0.0), "   0.0"},
        {__LINE__, format("{:8?}"_fmt, 7.0), "     7.0"},
        {__LINE__, format("{:12?}"_fmt, 1e16), "        1e16"},
        {__LINE__, format("{:^9?}"_fmt, 1e-7), "  1e-7   "},
        {__LINE__, format("{:<6}"_fmt, nan), "NaN   "},
        {__LINE__, format("{:>6}"_fmt, -inf), "  -inf"},
        {__LINE__, format("{:24}"_fmt, 1e21), "  1" + zeros(21)},
        // `+`: a plus sign on non-negative values, NaN included.
        {__LINE__, format("{:+}"_fmt, 7.2), "+7.2"},
        {__LINE__, format("{:+}"_fmt, -7.2), "-7.2"},
        {__LINE__, format("{:+}"_fmt, 0.0), "+0"},
        {__LINE__, format("{:+}"_fmt, -0.0), "-0"},
        {__LINE__, format("{:+?}"_fmt, 7.0), "+7.0"},
        {__LINE__, format("{:+?}"_fmt, 1e-7), "+1e-7"},
        {__LINE__, format("{:+}"_fmt, inf), "+inf"},
        {__LINE__, format("{:+}"_fmt, nan), "+NaN"},
        {__LINE__, format("{:+}"_fmt, -nan), "+NaN"},
        {__LINE__, format("{:+6}"_fmt, nan), "  +NaN"},
        // `0`: zeros between the sign and the digits, unless an alignment asks for the fill.
        {__LINE__, format("{:08}"_fmt, -7.2), "-00007.2"},
        {__LINE__, format("{:08?}"_fmt, 7.0), "000007.0"},
        {__LINE__, format("{:+08}"_fmt, 7.2), "+00007.2"},
        {__LINE__, format("{:*<08}"_fmt, 1.5), "1.5*****"},
        {__LINE__, format("{:^08}"_fmt, 1.5), "  1.5   "},
        {__LINE__, format("{:08?}"_fmt, 1e-7), "00001e-7"},
        {__LINE__, format("{:03}"_fmt, 123.456), "123.456"},
        {__LINE__, format("{:0}"_fmt, 1.5), "1.5"},
        // ... but NaN and the infinities take the fill instead.
        {__LINE__, format("{:08}"_fmt, inf), "     inf"},
        {__LINE__, format("{:08}"_fmt, -inf), "    -inf"},
        {__LINE__, format("{:+08}"_fmt, inf), "    +inf"},
        {__LINE__, format("{:08}"_fmt, nan), "     NaN"},
        {__LINE__, format("{:*<08}"_fmt, nan), "NaN*****"},
        {__LINE__, format("{:+08?}"_fmt, nan), "    +NaN"},
    });
}

TEST(FloatOptions, Precision) {
    check({
        // Ties go to even, on the exact binary value.
        {__LINE__, format("{:.1}"_fmt, 0.25), "0.2"},
        {__LINE__, format("{:.1}"_fmt, 0.35), "0.3"},  // 0.35 is just below 0.35
        {__LINE__, format("{:.1}"_fmt, 0.45), "0.5"},  // 0.45 is just above 0.45
        {__LINE__, format("{:.0}"_fmt, 2.5), "2"},
        {__LINE__, format("{:.0}"_fmt, 3.5), "4"},
        {__LINE__, format("{:.0}"_fmt, 0.5), "0"},
        {__LINE__, format("{:.0}"_fmt, 1.5), "2"},
        {__LINE__, format("{:.2}"_fmt, 0.125), "0.12"},
        {__LINE__, format("{:.2}"_fmt, 0.375), "0.38"},
        {__LINE__, format("{:.2}"_fmt, 0.005), "0.01"},  // just above 0.005
        {__LINE__, format("{:.2}"_fmt, 0.015), "0.01"},  // just below 0.015
        // Carries through nines, into a new leading digit.
        {__LINE__, format("{:.1}"_fmt, 0.96), "1.0"},
        {__LINE__, format("{:.1}"_fmt, 9.96), "10.0"},
        {__LINE__, format("{:.0}"_fmt, 9.5), "10"},
        {__LINE__, format("{:.0}"_fmt, 0.96), "1"},
        {__LINE__, format("{:.2}"_fmt, 0.996), "1.00"},
        {__LINE__, format("{:.3}"_fmt, 0.0996), "0.100"},
        {__LINE__, format("{:.2}"_fmt, 0.096), "0.10"},
        {__LINE__, format("{:.2}"_fmt, 1.995), "2.00"},  // 1.995 lies just above 1.995
        {__LINE__, format("{:.2}"_fmt, 19.9951), "20.00"},
        {__LINE__, format("{:.1}"_fmt, 129.97), "130.0"},
        // Fraction digits the value has, and zeros it does not.
        {__LINE__, format("{:.3}"_fmt, 123.456), "123.456"},
        {__LINE__, format("{:.1}"_fmt, 123.456), "123.5"},
        {__LINE__, format("{:.0}"_fmt, 123.456), "123"},
        {__LINE__, format("{:.3}"_fmt, 1.0), "1.000"},
        {__LINE__, format("{:.70}"_fmt, 1.0), "1." + zeros(70)},
        {__LINE__, format("{:.20}"_fmt, 0.1), "0.10000000000000000555"},
        {__LINE__, format("{:.2}"_fmt, 1e15), "1" + zeros(15) + ".00"},
        {__LINE__, format("{:.0}"_fmt, 1e21), "1" + zeros(21)},
        {__LINE__, format("{:.10}"_fmt, 1e-10), "0.0000000001"},
        {__LINE__, format("{:.9}"_fmt, 1e-10), "0.000000000"},
        {__LINE__, format("{:.9}"_fmt, 6e-10), "0.000000001"},
        {__LINE__, format("{:.2}"_fmt, 0.001), "0.00"},
        {__LINE__, format("{:.3}"_fmt, 0x1p-1074), "0.000"},
        {__LINE__, format("{:.0}"_fmt, 0.2), "0"},
        // Zero and the sign of values that round to zero.
        {__LINE__, format("{:.2}"_fmt, 0.0), "0.00"},
        {__LINE__, format("{:.0}"_fmt, 0.0), "0"},
        {__LINE__, format("{:.2}"_fmt, -0.0), "-0.00"},
        {__LINE__, format("{:.2}"_fmt, -0.001), "-0.00"},
        {__LINE__, format("{:.1}"_fmt, -0.25), "-0.2"},
        // NaN and the infinities keep their text.
        {__LINE__, format("{:.2}"_fmt, nan), "NaN"},
        {__LINE__, format("{:.2}"_fmt, -inf), "-inf"},
        {__LINE__, format("{:.0?}"_fmt, inf), "inf"},
        // The debug form with a precision is the fixed notation too.
        {__LINE__, format("{:.2?}"_fmt, 7.0), "7.00"},
        {__LINE__, format("{:.0?}"_fmt, 7.0), "7"},
        {__LINE__, format("{:.1?}"_fmt, 1e-7), "0.0"},
        {__LINE__, format("{:.2?}"_fmt, 1e16), "1" + zeros(16) + ".00"},
        {__LINE__, format("{:.2?}"_fmt, 0.0), "0.00"},
        // With padding, `+` and `0`.
        {__LINE__, format("{:10.2}"_fmt, 3.14159), "      3.14"},
        {__LINE__, format("{:<10.2}"_fmt, 3.14159), "3.14      "},
        {__LINE__, format("{:^11.1?}"_fmt, 0.35), "    0.3    "},
        {__LINE__, format("{:+.2}"_fmt, 1.0), "+1.00"},
        {__LINE__, format("{:+.2}"_fmt, -0.0), "-0.00"},
        {__LINE__, format("{:010.3}"_fmt, -2.5), "-00002.500"},
        {__LINE__, format("{:+010.1}"_fmt, 0.25), "+0000000.2"},
        {__LINE__, format("{:07.1}"_fmt, 9.96), "00010.0"},
        {__LINE__, format("{:08.2}"_fmt, 0.0), "00000.00"},
        {__LINE__, format("{:08.2}"_fmt, -inf), "    -inf"},
        {__LINE__, format("{:+08.2}"_fmt, nan), "    +NaN"},
        {__LINE__, format("{:x>8.3}"_fmt, 0.0996), "xxx0.100"},
    });
}

// Without a precision the digits are the shortest that identify the value, with one they come from
// its exact value: 2^-1074 is 5e-324 in the first case and 4.94e-324 in the second. A carry out of
// the leading digit moves the exponent and keeps the number of digits, so 9.9999e-5 at two digits
// becomes 1.00e-4. The upper-case form also changes NaN and the infinities to capitals.
TEST(FloatOptions, ScientificForms) {
    const double max = std::numeric_limits<double>::max();
    check({
        // Shortest digits, "e" or "E", no sign on a non-negative exponent, no leading zeros.
        {__LINE__, format("{:e}"_fmt, 1.5e-5), "1.5e-5"},
        {__LINE__, format("{:E}"_fmt, 1.5e-5), "1.5E-5"},
        {__LINE__, format("{:e}"_fmt, 1e16), "1e16"},
        {__LINE__, format("{:e}"_fmt, 1.0), "1e0"},
        {__LINE__, format("{:e}"_fmt, 123.456), "1.23456e2"},
        {__LINE__, format("{:E}"_fmt, 123.456), "1.23456E2"},
        {__LINE__, format("{:e}"_fmt, -0.15), "-1.5e-1"},
        {__LINE__, format("{:e}"_fmt, 0x1p-1074), "5e-324"},
        {__LINE__, format("{:e}"_fmt, max), "1.7976931348623157e308"},
        {__LINE__, format("{:e}"_fmt, 0.1 + 0.2), "3.0000000000000004e-1"},
        {__LINE__, format("{:e}"_fmt, 0.0), "0e0"},
        {__LINE__, format("{:e}"_fmt, -0.0), "-0e0"},
        {__LINE__, format("{:E}"_fmt, 0.0), "0E0"},
        {__LINE__, format("{:e}"_fmt, inf), "inf"},
        {__LINE__, format("{:e}"_fmt, -inf), "-inf"},
        {__LINE__, format("{:e}"_fmt, nan), "NaN"},
        {__LINE__, format("{:E}"_fmt, -inf), "-INF"},
        {__LINE__, format("{:E}"_fmt, nan), "NAN"},
        // Exactly p digits after the point, ties to even.
        {__LINE__, format("{:.2e}"_fmt, 1234.5), "1.23e3"},
        {__LINE__, format("{:.3e}"_fmt, 1234.5), "1.234e3"},
        {__LINE__, format("{:.3e}"_fmt, 1235.5), "1.236e3"},
        {__LINE__, format("{:.0e}"_fmt, 2.5), "2e0"},
        {__LINE__, format("{:.0e}"_fmt, 3.5), "4e0"},
        {__LINE__, format("{:.0e}"_fmt, 0.25), "2e-1"},
        {__LINE__, format("{:.1e}"_fmt, 0.25), "2.5e-1"},
        {__LINE__, format("{:.0e}"_fmt, 9.5), "1e1"},
        {__LINE__, format("{:.1e}"_fmt, 9.96), "1.0e1"},
        {__LINE__, format("{:.2e}"_fmt, 9.9999e-5), "1.00e-4"},
        {__LINE__, format("{:.3e}"_fmt, 1.0), "1.000e0"},
        {__LINE__, format("{:.2E}"_fmt, 1.5e-5), "1.50E-5"},
        {__LINE__, format("{:.2e}"_fmt, 0x1p-1074), "4.94e-324"},
        {__LINE__, format("{:.3e}"_fmt, max), "1.798e308"},
        {__LINE__, format("{:.2e}"_fmt, 1e300), "1.00e300"},
        {__LINE__, format("{:.20e}"_fmt, 0.1), "1.00000000000000005551e-1"},
        {__LINE__, format("{:.2e}"_fmt, 0.0), "0.00e0"},
        {__LINE__, format("{:.0e}"_fmt, -0.0), "-0e0"},
        {__LINE__, format("{:.2E}"_fmt, nan), "NAN"},
        // Options.
        {__LINE__, format("{:10e}"_fmt, 1.5e-5), "    1.5e-5"},
        {__LINE__, format("{:<10E}"_fmt, 1.5e-5), "1.5E-5    "},
        {__LINE__, format("{:+e}"_fmt, 1.0), "+1e0"},
        {__LINE__, format("{:+e}"_fmt, nan), "+NaN"},
        {__LINE__, format("{:010.2e}"_fmt, -1234.5), "-0001.23e3"},
        {__LINE__, format("{:+010.2e}"_fmt, 1234.5), "+0001.23e3"},
        {__LINE__, format("{:08e}"_fmt, 1.5), "0001.5e0"},
        {__LINE__, format("{:<8E}"_fmt, inf), "INF     "},
        {__LINE__, format("{:08e}"_fmt, nan), "     NaN"},
        {__LINE__, format("{:^9.1e}"_fmt, 0.25), " 2.5e-1  "},
    });
}

// Shortest digits are judged among float values, not after widening to double: 0.1f gives 0.1,
// while precision 10 exposes the stored value as 0.1000000015. The debug form switches notation
// between 1e15 and 1e16 and again below 1e-4. 1e-4f is stored slightly below 1e-4, so testing the
// stored value against that limit, in place of the digits, would turn 0.0001 into 1e-4.
TEST(FloatOptions, Binary32Forms) {
    const float max = std::numeric_limits<float>::max();
    // For a floating-point type, min() is the smallest positive normal value, here 2^-126, and not
    // the most negative one.
    const float min_normal = std::numeric_limits<float>::min();
    check({
        {__LINE__, format("{}"_fmt, 0.1f), "0.1"},
        {__LINE__, format("{:?}"_fmt, 0.1f), "0.1"},
        {__LINE__, format("{}"_fmt, 1.0f), "1"},
        {__LINE__, format("{:?}"_fmt, 1.0f), "1.0"},
        {__LINE__, format("{}"_fmt, 0.3f), "0.3"},
        {__LINE__, format("{}"_fmt, -7.2f), "-7.2"},
        {__LINE__, format("{}"_fmt, 16777216.0f), "16777216"},
        {__LINE__, format("{:?}"_fmt, 16777216.0f), "16777216.0"},
        {__LINE__, format("{:?}"_fmt, 9999999.0f), "9999999.0"},
        // The smallest subnormal value, 2^-149, and the extremes of the normal range.
        {__LINE__, format("{}"_fmt, 1e-45f), "0." + zeros(44) + "1"},
        {__LINE__, format("{:?}"_fmt, 1e-45f), "1e-45"},
        {__LINE__, format("{:e}"_fmt, 1e-45f), "1e-45"},
        {__LINE__, format("{}"_fmt, max), "34028235" + zeros(31)},
        {__LINE__, format("{:?}"_fmt, max), "3.4028235e38"},
        {__LINE__, format("{:?}"_fmt, min_normal), "1.1754944e-38"},
        {__LINE__, format("{}"_fmt, min_normal), "0." + zeros(37) + "11754944"},
        // The debug form's notation follows the shortest digits: 1e-4f reads 0.0001.
        {__LINE__, format("{:?}"_fmt, 1e-4f), "0.0001"},
        {__LINE__, format("{:?}"_fmt, 9e-5f), "9e-5"},
        {__LINE__, format("{:?}"_fmt, 1e16f), "1e16"},
        {__LINE__, format("{:?}"_fmt, 1e15f), "1" + zeros(15) + ".0"},
        {__LINE__, format("{}"_fmt, 0.0f), "0"},
        {__LINE__, format("{}"_fmt, -0.0f), "-0"},
        {__LINE__, format("{:?}"_fmt, -0.0f), "-0.0"},
        {__LINE__, format("{}"_fmt, nan_f), "NaN"},
        {__LINE__, format("{:?}"_fmt, -inf_f), "-inf"},
        {__LINE__, format("{}"_fmt, abs(-2.5f)), "2.5"},
        // Presentation types and options.
        {__LINE__, format("{:e}"_fmt, 1.5e-5f), "1.5e-5"},
        {__LINE__, format("{:E}"_fmt, 3e38f), "3E38"},
        {__LINE__, format("{:E}"_fmt, inf_f), "INF"},
        {__LINE__, format("{:.2}"_fmt, 0.1f), "0.10"},
        {__LINE__, format("{:.10}"_fmt, 0.1f), "0.1000000015"},
        {__LINE__, format("{:.1}"_fmt, 0.25f), "0.2"},
        {__LINE__, format("{:.0e}"_fmt, 2.5f), "2e0"},
        {__LINE__, format("{:.3e}"_fmt, max), "3.403e38"},
        {__LINE__, format("{:8.3}"_fmt, 2.5f), "   2.500"},
        {__LINE__, format("{:+}"_fmt, 1.0f), "+1"},
        {__LINE__, format("{:06}"_fmt, -1.5f), "-001.5"},
        {__LINE__, format("{:06}"_fmt, nan_f), "   NaN"},
    });
}

// The C library rounds the exact binary value at the cutoff, ties to even, as the precise forms
// do; its exponent has a sign and at least two digits, which the forms leave out.
std::string reference_fixed(double value, int precision) {
    char text[2048];  // 309 integer digits and 1080 fraction digits at most
    // snprintf would cut a longer text without overrunning the buffer, so a precision raised far
    // beyond 1080 needs a larger buffer, or the comparison fails on the reference side.
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

// Takes printf's text apart at the 'e' and rebuilds the exponent as the forms write it. The value
// has to be finite, because the text of an infinity or NaN has no 'e' to find.
std::string reference_scientific(double value, int precision) {
    char text[2048];  // 309 integer digits and 1080 fraction digits at most
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    std::string s = text;
    const std::size_t e = s.find('e');
    const bool negative = s[e + 1] == '-';
    // Skips the 'e' and the sign, which printf writes for positive exponents as well. The loop
    // below then drops leading zeros but stops before the last digit, so "e+00" becomes "e0" and
    // not a bare "e".
    std::size_t digits = e + 2;
    while (digits + 1 < s.size() && s[digits] == '0')
        ++digits;
    // For 0.25 at two digits, "2.50e-01" is cut into "2.50e", the minus sign and "1", giving
    // "2.50e-1". A plus sign is left out.
    return s.substr(0, e + 1) + (negative ? "-" : "") + s.substr(digits);
}

// Covers both ends of the double range, ties such as 0.25 and 2.5, and values such as 0.35 that
// only look like ties.
TEST(FloatOptions, PrecisionAgainstTheCLibrary) {
    const double values[] = {0.25,
                             0.35,
                             2.5,
                             1e300,
                             -1e300,
                             0x1p-1074,
                             0x1p-1022,
                             std::numeric_limits<double>::max(),
                             1.0 / 3,
                             2.0 / 3,
                             0.1,
                             123456.789,
                             9.999999999999999e22,
                             5e-324,
                             1e-5,
                             0.5,
                             0.05};
    for (double v : values) {
        // 17 and 20 lie on either side of 19, where the digits of moderate values start to come
        // from Dragon4. 1080 goes past the 1074 fraction digits of 2^-1074, so the zeros after the
        // exact digits are compared too.
        for (int p : {0, 1, 2, 3, 5, 10, 17, 20, 40, 100, 340, 760, 1080}) {
            const FormattingOptions options = FormattingOptions{}.with_precision(std::uint16_t(p));
            RecordingSink fixed;
            Formatter f{fixed, options};
            ASSERT_TRUE(Display<double>::fmt(v, f));
            EXPECT_EQ(fixed.text(), reference_fixed(v, p)) << v << " at " << p;
            // A second sink is needed because the first one already holds the fixed text, and
            // text() would return both renderings joined.
            RecordingSink scientific;
            Formatter g{scientific, options};
            ASSERT_TRUE(Exponent<double>::fmt(v, g));
            EXPECT_EQ(scientific.text(), reference_scientific(v, p)) << v << " at " << p;
        }
    }
}

// Runs one form on a new recording sink and returns the strings it received, one for each write.
// With fail_at 0 nothing fails and the list is complete; a positive k makes the k-th write fail,
// and that write is still in the list. The outcome goes to `succeeded` only when the caller passes
// a pointer.
template <template <class> class Form>
Calls calls_of(double value, FormattingOptions options, std::size_t fail_at = 0, bool* succeeded = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink, options};
    const Result r = Form<double>::fmt(value, f);
    if (succeeded != nullptr) *succeeded = !r.is_error();
    return sink.calls;
}

// Shared starting points for the tests below, which derive their own options from them. Both are
// const, so one test cannot change what another starts from.
const FormattingOptions no_options{};
const FormattingOptions width8 = FormattingOptions{}.with_width(8);

// Compares the pieces and not just the joined text, so a change in how a form splits its output
// fails here even when the text stays the same.
TEST(FloatOptions, SinkCalls) {
    // Options that ask for no layout keep the plain calls.
    EXPECT_EQ(calls_of<Display>(-7.2, no_options.with_sign_aware_zero_pad()), (Calls{"-", "7", ".", "2"}));
    // A fill without a width has nothing to fill, so it must not add a call or change the split.
    EXPECT_EQ(calls_of<Display>(-7.2, no_options.with_fill(U'*')), (Calls{"-", "7", ".", "2"}));
    // Fill, then the sign and the body as the plain form writes them.
    EXPECT_EQ(calls_of<Display>(-7.2, width8), (Calls{"    ", "-", "7", ".", "2"}));
    // With left alignment the same four places of fill come after the body, as the last call.
    EXPECT_EQ(calls_of<Display>(-7.2, width8.with_align(Alignment::left)),
              (Calls{"-", "7", ".", "2", "    "}));
    // The sign has to go out before the zeros, otherwise they would stand in front of it. One
    // sign, four zeros and the three characters of 7.2 make up the width of 8.
    EXPECT_EQ(calls_of<Display>(7.2, width8.with_sign_aware_zero_pad().with_sign_plus()),
              (Calls{"+", "0000", "7", ".", "2"}));
    // Precisions up to 19 on moderate values: the 128-bit method's digits as literal parts.
    const FormattingOptions two = no_options.with_precision(2);
    EXPECT_EQ(calls_of<Display>(-2.5, two), (Calls{"-", "2", ".", "50"}));
    // Rounding 0.0996 to three digits carries into the first fraction place, so no leading zero
    // remains between "0." and the digits. In the next case 0.0125 rounds to 0.013 and keeps one,
    // which is a call of its own.
    EXPECT_EQ(calls_of<Display>(0.0996, no_options.with_precision(3)), (Calls{"0.", "100"}));
    // 0.0125 lies just above 0.0125.
    EXPECT_EQ(calls_of<Display>(0.0125, no_options.with_precision(3)), (Calls{"0.", "0", "13"}));
    // Digits made by Dragon4 leave in chunks of up to 64, the point inside a chunk.
    EXPECT_EQ(calls_of<Display>(-2.5, no_options.with_precision(20)), (Calls{"-", "2.5" + zeros(19)}));
    // The zero after the point is still a separate call here; with the 19 digits that follow it
    // makes up the 20 requested.
    EXPECT_EQ(calls_of<Display>(0.0125, no_options.with_precision(20)),
              (Calls{"0.", "0", "1250000000000000069"}));
    const Calls big = calls_of<Display>(1e300, two);
    // This has to be an ASSERT, since the lines below index up to big[4] and would read past the
    // end of a shorter list.
    ASSERT_EQ(big.size(), 5u);  // 301 digits, the point and 2 zeros: 64 + 64 + 64 + 64 + 48 characters
    // These are digits of the exact binary value of 1e300, which is not a power of ten, so a 1
    // followed by zeros would be wrong with a precision.
    EXPECT_EQ(big[0], "1000000000000000052504760255204420248704468581108159154915854115");
    EXPECT_EQ(big[4].size(), 48u);
    // The last chunk holds the remaining 45 integer digits, the point and both zeros, which shows
    // that the point does not start a new call.
    EXPECT_EQ(big[4].substr(big[4].size() - 3), ".00");
}

// Counts the writes of a run that succeeds, then repeats the run once for each of them with that
// write failing. Exactly k recorded calls mean that the form reached the k-th write and made no
// other after it, not even for trailing fill, and its result has to report the error.
TEST(FloatOptions, FailureAtEveryCallStopsThere) {
    // The cases make the failure fall on different kinds of writes: signs, fill on either side,
    // padding zeros and digit chunks. With precision 300 and width 400, Display writes 2^-1074 as
    // "0." and 300 digits, 302 characters, which leaves 98 places of fill.
    const FormattingOptions cases[] = {
        width8.with_sign_plus(),
        width8.with_align(Alignment::center),
        FormattingOptions{}.with_precision(300).with_width(400),
        FormattingOptions{}.with_precision(2).with_width(40).with_sign_aware_zero_pad(),
        FormattingOptions{}.with_precision(70),
    };
    for (const FormattingOptions& options : cases) {
        // A very large, a tiny and a moderate value take different routes to their digits, and the
        // infinity has none at all.
        for (double v : {-1.5e300, 0x1p-1074, 0.0996, -inf}) {
            for (auto form : {&calls_of<Display>, &calls_of<Debug>, &calls_of<Exponent>}) {
                // A call through a function pointer cannot use default arguments, so all four are
                // written out. The size of this list sets the range of k below.
                const std::size_t total = form(v, options, 0, nullptr).size();
                for (std::size_t k = 1; k <= total; ++k) {
                    // Starts as true, so the EXPECT_FALSE below can pass only if the call really
                    // stored an error.
                    bool succeeded = true;
                    EXPECT_EQ(form(v, options, k, &succeeded).size(), k) << v << " failing at " << k;
                    EXPECT_FALSE(succeeded);
                }
            }
        }
    }
}

// Builds a template from pieces and arguments without parsing a format string, then expects the
// same text as from a literal and from the parsed equivalent.
TEST(FloatOptions, HandBuiltTemplatesCarryTheSameOptions) {
    const double x = -1234.5;
    const float y = 0.1f;
    const Argument args[] = {Argument::new_upper_exponent(x), Argument::new_display(y),
                             Argument::new_debug(x)};
    // The plain placeholders take the arguments in order, 0, 1 and 2, and the last one names index
    // 2 and so writes x in the debug form a second time.
    const Piece pieces[] = {
        Piece::placeholder(FormattingOptions{}.with_precision(2).with_width(12).with_sign_aware_zero_pad()),
        Piece::literal("|"),
        Piece::placeholder(
            FormattingOptions{}.with_fill(U'*').with_align(Alignment::center).with_width(7).with_sign_plus()),
        Piece::literal("|"),
        Piece::placeholder(FormattingOptions{}.with_precision(1)),
        Piece::literal("|"),
        Piece::placeholder_at(2),
    };
    // -1.23E3 has 7 characters, so width 12 adds five zeros after the sign. +0.1 has 4, so width 7
    // leaves three stars, one on the left and two on the right.
    EXPECT_EQ(render(Arguments::new_(pieces, args)), "-000001.23E3|*+0.1**|-1234.5|-1234.5");
    // x is passed twice at the end because each of the four placeholders of this string takes the
    // next argument, while the pieces above reuse index 2.
    EXPECT_EQ(render(Arguments::new_(pieces, args)), format("{:012.2E}|{:*^+7}|{:.1?}|{:?}"_fmt, x, y, x, x));
}

TEST(FloatOptions, LargestPrecisionUsesNoBufferOfItsLength) {
    // 65535 fraction digits: the exact digits, then zeros, in calls of at most 64 characters.
    RecordingSink sink;
    // 65535 is the largest value a 16-bit precision can hold.
    Formatter f{sink, FormattingOptions{}.with_precision(65535)};
    ASSERT_TRUE(Display<double>::fmt(0x1p-1074, f));
    const std::string text = sink.text();
    // The 2 stands for the leading "0.", and the offsets below count from the start of the text in
    // the same way.
    EXPECT_EQ(text.size(), 2u + 65535u);
    // The value is about 4.94e-324, so its first non-zero digit is the 324th after the point,
    // behind 323 zeros.
    EXPECT_EQ(text.substr(0, 2 + 323 + 4), "0." + zeros(323) + "4940");
    EXPECT_EQ(text.substr(2 + 1074), zeros(65535 - 1074));
    // Index 2 + 1073 is the 1074th fraction digit, directly before the zeros checked above.
    // Together the two checks fix where the exact digits end.
    EXPECT_EQ(text[2 + 1073], '5');  // 2^-1074 has exactly 1074 fraction digits, the last a 5
    // The bound covers the long run of trailing zeros too, which must not arrive as one string of
    // its full length.
    for (const std::string& call : sink.calls)
        EXPECT_LE(call.size(), 64u);
}

}  // namespace
}  // namespace pexora::testing
