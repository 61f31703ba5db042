/*
 * Checks the binary64 bit-level helpers on fixed tables: classify must name the class of a bit
 * pattern whatever its sign, and decode must split a finite non-zero value into an integer
 * mantissa, a binary exponent and the distances to its rounding boundaries. Both tests loop over
 * local tables and share only from_bits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "pexora/fmt/forms/float/binary64.hpp"

namespace pexora::detail {
namespace {

double from_bits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// The rows sit at the edges between classes: with all exponent bits set, a zero fraction is
// infinite and a fraction of 1 is already NaN; 0x000FFFFFFFFFFFFF below the sign bit is still
// subnormal, and one more is normal.
TEST(Binary64, ClassesByBitPattern) {
    struct Case {
        int line;
        std::uint64_t bits;
        FloatClass expected;
    } const cases[] = {
        {__LINE__, 0x7FF8000000000000, FloatClass::nan},
        {__LINE__, 0xFFF0000000000001, FloatClass::nan},
        {__LINE__, 0x7FF0000000000000, FloatClass::infinite},
        {__LINE__, 0xFFF0000000000000, FloatClass::infinite},
        {__LINE__, 0x0000000000000000, FloatClass::zero},
        {__LINE__, 0x8000000000000000, FloatClass::zero},
        {__LINE__, 0x0000000000000001, FloatClass::subnormal},
        {__LINE__, 0x800FFFFFFFFFFFFF, FloatClass::subnormal},
        {__LINE__, 0x0010000000000000, FloatClass::normal},
        {__LINE__, 0xFFEFFFFFFFFFFFFF, FloatClass::normal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classify(from_bits(c.bits)), c.expected) << "line " << c.line;
}

TEST(Binary64, DecodedFloatOfEachCase) {
    struct Case {
        int line;
        double value;
        // The value is mant * 2^exp, and minus and plus are half-gaps in units of 2^exp. For 1.0
        // the gap above is 2^-52, so its half, 2^-53, is 2 units of 2^-54.
        DecodedFloat expected;
    } const cases[] = {
        // subnormal: 2F, 1, 1, -1075, inclusive
        {__LINE__, from_bits(3), {6, 1, 1, -1075, true}},
        // a power of two: the lower neighbour is half as far
        {__LINE__, 1.0, {std::uint64_t{1} << 54, 1, 2, -54, true}},
        {__LINE__, std::numeric_limits<double>::min(), {std::uint64_t{1} << 54, 1, 2, -1076, true}},
        // otherwise 2S, inclusive exactly when S is even
        {__LINE__, 3.0, {3ull << 52, 1, 1, -52, true}},
        {__LINE__, 1.0 + 0x1p-52, {2 * ((1ull << 52) + 1), 1, 1, -53, false}},
        {__LINE__, -std::numeric_limits<double>::max(), {2 * ((1ull << 53) - 1), 1, 1, 970, false}},
    };
    for (const Case& c : cases) {
        const DecodedFloat d = decode(c.value);
        EXPECT_EQ(d.mant, c.expected.mant) << "line " << c.line;
        EXPECT_EQ(d.minus, c.expected.minus) << "line " << c.line;
        EXPECT_EQ(d.plus, c.expected.plus) << "line " << c.line;
        EXPECT_EQ(d.exp, c.expected.exp) << "line " << c.line;
        EXPECT_EQ(d.inclusive, c.expected.inclusive) << "line " << c.line;
    }
}

}  // namespace
}  // namespace pexora::detail
