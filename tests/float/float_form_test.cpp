/*
 * Checks how doubles become text, from the whole forms down to the layouts beneath them. One table
 * compares Display and Debug output, and a recording sink then shows the separate writes behind
 * that text and makes a chosen write fail. The last tests bypass the digit search and feed digits
 * with a decimal exponent straight to decimal_layout and exponent_layout, writing the result
 * through write_number.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/float/number_layout.hpp"
#include "tests/float/float_test_support.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora::testing {
namespace {

using Calls = std::vector<std::string>;

constexpr double inf = std::numeric_limits<double>::infinity();
const double negative_nan = -std::numeric_limits<double>::quiet_NaN();
// Clearing bit 63 explicitly fixes the sign, whichever sign quiet_NaN() has on the platform.
const double positive_nan = std::bit_cast<double>(std::bit_cast<std::uint64_t>(negative_nan) & ~(1ull << 63));

// The parentheses matter: braces would select the initializer-list constructor instead of a repeat
// count.
std::string zeros(std::size_t n) { return std::string(n, '0'); }

struct FormCase {
    int line;
    double value;
    std::string display;
    std::string debug;
};

// Display stays positional at every magnitude, while Debug adds ".0" to whole numbers and switches
// to an exponent from 1e16 upwards and below 1e-4. The zero counts follow from the digits: the
// largest double has 309 integer digits, 17 of them significant, which leaves 292 zeros.
const FormCase form_cases[] = {
    {__LINE__, 3.3, "3.3", "3.3"},
    {__LINE__, 7.2, "7.2", "7.2"},
    {__LINE__, -7.2, "-7.2", "-7.2"},
    {__LINE__, abs(-7.2), "7.2", "7.2"},
    {__LINE__, 7.0, "7", "7.0"},
    {__LINE__, 0.0, "0", "0.0"},
    {__LINE__, -0.0, "-0", "-0.0"},
    {__LINE__, positive_nan, "NaN", "NaN"},
    {__LINE__, negative_nan, "NaN", "NaN"},
    {__LINE__, inf, "inf", "inf"},
    {__LINE__, -inf, "-inf", "-inf"},
    {__LINE__, 0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
    {__LINE__, 1e15, "1" + zeros(15), "1" + zeros(15) + ".0"},
    {__LINE__, 1e16, "1" + zeros(16), "1e16"},
    {__LINE__, 1e21, "1" + zeros(21), "1e21"},
    {__LINE__, 0.0001, "0.0001", "0.0001"},
    {__LINE__, 0.00009, "0.00009", "9e-5"},
    {__LINE__, 0.000015, "0.000015", "1.5e-5"},
    {__LINE__, 1e-7, "0.0000001", "1e-7"},
    {__LINE__, 0x1p-1074, "0." + zeros(323) + "5", "5e-324"},
    {__LINE__, std::numeric_limits<double>::max(), "17976931348623157" + zeros(292),
     "1.7976931348623157e308"},
    {__LINE__, -std::numeric_limits<double>::max(), "-17976931348623157" + zeros(292),
     "-1.7976931348623157e308"},
    {__LINE__, 1.0 + 0x1p-17, "1.0000076293945313", "1.0000076293945313"},
    // Either side of the thresholds of the debug form's notation.
    {__LINE__, 9999999999999998.0, "9999999999999998", "9999999999999998.0"},
    {__LINE__, 0.00010000000000000002, "0.00010000000000000002", "0.00010000000000000002"},
    {__LINE__, 0.00009999999999999999, "0.00009999999999999999", "9.999999999999999e-5"},
    {__LINE__, 123.456, "123.456", "123.456"},
    {__LINE__, 0.15, "0.15", "0.15"},
    {__LINE__, -1.5e300, "-15" + zeros(299), "-1.5e300"},
};

TEST(FloatForm, EdgeCasesInBothForms) {
    for (const FormCase& c : form_cases) {
        EXPECT_EQ(render_form<Display>(c.value), c.display) << "line " << c.line;
        EXPECT_EQ(render_form<Debug>(c.value), c.debug) << "line " << c.line;
    }
}

// Returns the texts of the sink calls in order. A fail_at of 0 lets every call succeed; otherwise
// it is the 1-based number of the call that fails, and that call is still recorded. The outcome
// goes to succeeded when the caller passes a pointer.
template <template <class> class Form>
Calls calls_of(double value, std::size_t fail_at = 0, bool* succeeded = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink};
    const Result r = Form<double>::fmt(value, f);
    if (succeeded != nullptr) *succeeded = !r.is_error();
    return sink.calls;
}

TEST(FloatForm, SinkCallPatterns) {
    EXPECT_EQ(calls_of<Display>(-7.2), (Calls{"-", "7", ".", "2"}));
    // The empty zero run between 7 and "." makes no call.
    EXPECT_EQ(calls_of<Debug>(7.0), (Calls{"7", ".", "0"}));
    // Zero has its own split: "0." is a single write, unlike the "7", "." of 7.0.
    EXPECT_EQ(calls_of<Debug>(-0.0), (Calls{"-", "0.", "0"}));
    EXPECT_EQ(calls_of<Debug>(1e-7), (Calls{"1", "e-", "7"}));
    EXPECT_EQ(calls_of<Debug>(-1.5e300), (Calls{"-", "1", ".", "5", "e", "300"}));
    // Long runs of zeros are slices of one 64-zero text.
    EXPECT_EQ(calls_of<Display>(1e300), (Calls{"1", zeros(64), zeros(64), zeros(64), zeros(64), zeros(44)}));
    // A run of exactly 64 zeros must not be followed by an empty slice, and one zero more needs a
    // second call. For 1e300 the split is 4 * 64 + 44 = 300.
    EXPECT_EQ(calls_of<Display>(1e64), (Calls{"1", zeros(64)}));
    EXPECT_EQ(calls_of<Display>(1e65), (Calls{"1", zeros(64), "0"}));
}

TEST(FloatForm, FirstCallFailureWritesOnlyTheSign) {
    bool succeeded = true;
    EXPECT_EQ(calls_of<Display>(-7.2, 1, &succeeded), (Calls{"-"}));
    EXPECT_FALSE(succeeded);
}

// The first run counts the calls of an undisturbed write, then each of them is made to fail in
// turn. Exactly k recorded calls means that nothing was written after the failure, and the result
// must report it too. The values give long zero runs on either side of the point as well as
// exponent notation.
TEST(FloatForm, FailureAtEveryCallStopsThere) {
    for (double v : {-std::numeric_limits<double>::max(), 0x1p-1074, -1.5e300, 1e300}) {
        for (auto form : {&calls_of<Display>, &calls_of<Debug>}) {
            // Default arguments are not part of a function pointer's type, so all three are
            // spelled out here.
            const std::size_t total = form(v, 0, nullptr).size();
            for (std::size_t k = 1; k <= total; ++k) {
                bool succeeded = true;
                EXPECT_EQ(form(v, k, &succeeded).size(), k) << render_form<Debug>(v) << " failing at " << k;
                EXPECT_FALSE(succeeded);
            }
        }
    }
}

TEST(FloatForm, AbsClearsOnlyTheSignBit) {
    // Compared as bits because -0.0 == 0.0 would hold even if the sign had survived. The NaN below
    // needs the same, since a NaN never equals itself.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(abs(-0.0)), 0u);
    EXPECT_EQ(abs(-inf), inf);
    EXPECT_EQ(abs(-7.2), 7.2);
    EXPECT_EQ(abs(7.2), 7.2);
    const auto nan_bits = std::bit_cast<std::uint64_t>(negative_nan) | 0x1234;  // with a payload
    EXPECT_EQ(std::bit_cast<std::uint64_t>(abs(std::bit_cast<double>(nan_bits))), nan_bits & ~(1ull << 63));
    // Keeps abs usable in constant expressions: losing constexpr would stop the build here.
    static_assert(abs(-2.5) == 2.5);
}

struct LayoutCase {
    int line;
    const char* digits;
    int exponent;
    // A lower bound on the digits after the point, reached by padding with zeros: "15" with
    // exponent 0 gives 0.15 for 0 and 0.150 for 3. Only the decimal layout receives it; the
    // exponent rows leave it at 0.
    std::size_t min_fraction_digits;
    const char* text;
};

std::string rendered(const detail::FormattedNumber& number) {
    RecordingSink sink;
    Formatter f{sink};
    EXPECT_TRUE(detail::write_number(f, number));
    // Ties the computed length to the characters really written, for each row of both layout
    // tables.
    EXPECT_EQ(number.length(), sink.text().size()) << "length() agrees with what is written";
    return sink.text();
}

TEST(NumberLayout, DecimalLayout) {
    const LayoutCase cases[] = {
        {__LINE__, "33", 1, 0, "3.3"},       {__LINE__, "72", 1, 1, "7.2"},
        {__LINE__, "7", 1, 0, "7"},          {__LINE__, "7", 1, 1, "7.0"},
        {__LINE__, "3", 3, 0, "300"},        {__LINE__, "15", 0, 0, "0.15"},
        {__LINE__, "1", -6, 0, "0.0000001"}, {__LINE__, "1", -3, 1, "0.0001"},
        {__LINE__, "15", 0, 3, "0.150"},     {__LINE__, "123", 2, 3, "12.300"},
        {__LINE__, "3", 3, 2, "300.00"},
    };
    for (const LayoutCase& c : cases) {
        detail::FormattedNumber number{""};
        detail::decimal_layout(c.digits, c.exponent, c.min_fraction_digits, number);
        // 300.00 needs all four parts: the digit, the zeros up to the point, the point and the
        // padding zeros.
        EXPECT_LE(number.parts().size(), 4u) << "line " << c.line;
        EXPECT_EQ(rendered(number), c.text) << "line " << c.line;
    }
}

// The printed exponent is one less than the given one, because the point moves behind the first
// digit: 17 prints e16, 1 prints e0 and 0 prints e-1. A single digit gets no point.
TEST(NumberLayout, ExponentLayout) {
    const LayoutCase cases[] = {
        {__LINE__, "1", 17, 0, "1e16"},
        {__LINE__, "9", -4, 0, "9e-5"},
        {__LINE__, "15", -4, 0, "1.5e-5"},
        {__LINE__, "5", -323, 0, "5e-324"},
        {__LINE__, "17976931348623157", 309, 0, "1.7976931348623157e308"},
        {__LINE__, "1", 1, 0, "1e0"},
        {__LINE__, "25", 0, 0, "2.5e-1"},
    };
    for (const LayoutCase& c : cases) {
        detail::FormattedNumber number{"-"};
        detail::exponent_layout(c.digits, c.exponent, number);
        // Five parts are enough for 1.7976931348623157e308: first digit, point, remaining digits,
        // exponent mark and exponent.
        EXPECT_LE(number.parts().size(), 5u) << "line " << c.line;
        EXPECT_EQ(rendered(number), std::string("-") + c.text) << "line " << c.line;
    }
}

}  // namespace
}  // namespace pexora::testing
