/*
 * Runs decode and then dragon4_shortest on a table of positive finite doubles, and compares both
 * halves of the result, the digit text and the decimal exponent. The rows cover short decimals,
 * powers of ten, a rounding tie and the ends of the subnormal and normal ranges.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "pexora/fmt/forms/float/dragon4.hpp"

namespace pexora::detail {
namespace {

struct DigitCase {
    int line;
    double value;
    const char* digits;
    // The point stands before the first digit, so this is one more than the scientific exponent:
    // 300.0 is 0.3 * 10^3, giving "3" and 3, and 1e-7 is 0.1 * 10^-6. Trailing zeros live only in
    // the exponent, not in the digits.
    int exponent;
};

// Digits and exponent of 0.d1...dn * 10^k.
const DigitCase digit_cases[] = {
    {__LINE__, 3.3, "33", 1},
    {__LINE__, 7.2, "72", 1},
    {__LINE__, 7.0, "7", 1},
    {__LINE__, 300.0, "3", 3},
    {__LINE__, 0.15, "15", 0},
    {__LINE__, 1e-7, "1", -6},
    {__LINE__, 0.0001, "1", -3},
    {__LINE__, 0.1 + 0.2, "30000000000000004", 0},
    {__LINE__, 1e15, "1", 16},
    {__LINE__, 1e16, "1", 17},
    {__LINE__, 1e21, "1", 22},
    {__LINE__, 1e300, "1", 301},
    {__LINE__, 1e23, "1", 24},  // 1e23 is not exact, yet 1e23 is the shortest that reads back
    {__LINE__, 9007199254740993.0, "9007199254740992", 16},  // 2^53 + 1 rounds to 2^53
    {__LINE__, 1.0 + 0x1p-17, "10000076293945313", 1},       // a tie: the larger wins
    {__LINE__, std::numeric_limits<double>::denorm_min(), "5", -323},
    {__LINE__, std::numeric_limits<double>::min(), "22250738585072014", -307},
    {__LINE__, std::numeric_limits<double>::max(), "17976931348623157", 309},
    {__LINE__, 0x1p-1022 - 0x1p-1074, "2225073858507201", -307},  // largest subnormal
    {__LINE__, 5e-324 * 3, "15", -322},
    {__LINE__, 0x1p63, "9223372036854776", 19},
    {__LINE__, 0x1p-1, "5", 0},
    {__LINE__, 123456789012345680.0, "12345678901234568", 18},
};

TEST(Dragon4, KnownDigits) {
    for (const DigitCase& c : digit_cases) {
        // The digits carry no sign and no zero, so rows must stay positive and non-zero.
        const DigitString d = dragon4_shortest(decode(c.value));
        EXPECT_EQ(std::string(d.view()), c.digits) << "line " << c.line;
        EXPECT_EQ(d.exponent, c.exponent) << "line " << c.line;
    }
}

}  // namespace
}  // namespace pexora::detail
