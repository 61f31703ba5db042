/*
 * Checks the big-integer arithmetic and the decimal-exponent estimates used for floating-point
 * formatting against slower or independent calculations: repeated multiplication, dividends built
 * from a known quotient and remainder, and logarithms in long double. The arithmetic changes its
 * object in place, so each expected value is built in an object of its own and matched with
 * compare, where 0 means equal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "pexora/fmt/forms/float/big_integer.hpp"
#include "pexora/fmt/forms/float/decimal_exponent.hpp"

namespace pexora::detail {
namespace {

BigInteger power_of_ten_by_steps(unsigned n) {
    BigInteger p{1};
    for (unsigned i = 0; i < n; ++i)
        p.multiply_by_word(10);
    return p;
}

TEST(BigInteger, PowerOfTenAgreesWithRepeatedMultiplication) {
    // The split into 10^(n mod 16), the constant powers of five and a shift, at every n the
    // exact method uses (up to 10^324 for the smallest subnormal) and a little beyond.
    for (unsigned n = 0; n <= 340; ++n) {
        // Starting from 3 shows that the function scales the value it is given and does not just
        // produce the power.
        BigInteger three{3};
        multiply_by_power_of_ten(three, n);
        BigInteger expected = power_of_ten_by_steps(n);
        expected.multiply_by_word(3);
        EXPECT_EQ(compare(three, expected), 0) << "n = " << n;
    }
}

TEST(BigInteger, ConstantPowersOfFiveHaveTheirKnownSizes) {
    // bit lengths of 5^16, 5^32, 5^64, 5^128, 5^256: ceil(n * log2(5))
    const std::size_t bits[] = {38, 75, 149, 298, 595};
    // Entry i holds 5^(16 * 2^i). For the first, 16 * 2.3219 = 37.15, hence 38 bits.
    for (std::size_t i = 0; i < large_powers_of_five.size(); ++i) {
        EXPECT_EQ(large_powers_of_five[i].bit_length(), bits[i]) << i;
    }
    // A bit length cannot reveal a wrong low digit, so 5^16 is also squared and compared with 5^32
    // exactly.
    BigInteger product = large_powers_of_five[0];
    product.multiply_by(large_powers_of_five[0]);
    EXPECT_EQ(compare(product, large_powers_of_five[1]), 0);
}

TEST(BigInteger, ShiftMatchesDoubling) {
    // The counts include zero, both neighbours of 32, and exact multiples of it.
    for (unsigned bits : {0u, 1u, 31u, 32u, 33u, 64u, 100u, 1000u}) {
        BigInteger shifted{0xDEADBEEFCAFEF00Dull};
        shifted.shift_left(bits);
        BigInteger doubled{0xDEADBEEFCAFEF00Dull};
        for (unsigned i = 0; i < bits; ++i)
            doubled.multiply_by_word(2);
        EXPECT_EQ(compare(shifted, doubled), 0) << bits;
        // The top bit of the start value is set, so it is exactly 64 bits long.
        EXPECT_EQ(shifted.bit_length(), 64 + bits);
    }
}

TEST(BigInteger, DivideModuloRecoversQuotientAndRemainder) {
    std::mt19937_64 rng{7};
    for (int i = 0; i < 20000; ++i) {
        // divisor of 1 to ~1100 bits; remainder below it; quotient 0..9
        BigInteger divisor{rng() | 1};
        divisor.shift_left(rng() % 1040);
        divisor.add(BigInteger{rng()});
        const auto quotient = std::uint32_t(rng() % 10);
        BigInteger remainder = divisor;
        // Taking 1 to 1000 off the divisor puts the remainder just below it, where an estimated
        // quotient is most easily one too high.
        remainder.subtract_multiple(BigInteger{1 + rng() % 1000}, 1);
        BigInteger dividend = divisor;
        dividend.multiply_by_word(quotient);
        dividend.add(remainder);
        // The call returns the quotient and leaves the remainder in the dividend: 29 by 3 gives 9
        // and leaves 2.
        ASSERT_EQ(dividend.divide_modulo(divisor), quotient) << "case " << i;
        ASSERT_EQ(compare(dividend, remainder), 0) << "case " << i;
    }
}

TEST(BigInteger, DivideModuloWithSmallDivisor) {
    BigInteger dividend{29};
    EXPECT_EQ(dividend.divide_modulo(BigInteger{3}), 9u);
    EXPECT_EQ(compare(dividend, BigInteger{2}), 0);
}

TEST(BigInteger, CompareSum) {
    const BigInteger a{0xFFFFFFFFFFFFFFFFull}, b{1};
    BigInteger c{1};
    c.shift_left(64);
    // The sum is exactly 2^64, so the carry out of the low 64 bits must count.
    EXPECT_EQ(compare_sum(a, b, c), 0);
    EXPECT_EQ(compare_sum(a, a, c), 1);
    EXPECT_EQ(compare_sum(b, b, c), -1);
}

TEST(DecimalExponent, FloorLog10Pow2OverItsWholeRange) {
    const long double log10_2 = 0.301029995663981195213738894724493027L;
    for (int n = -log10_pow2_range; n <= log10_pow2_range; ++n) {
        const long double exact = n * log10_2;
        // Negative n needs a true floor: n = -1 gives -0.301, which must become -1, not 0.
        ASSERT_EQ(floor_log10_pow2(n), int(std::floor(exact))) << "n = " << n;
    }
}

TEST(DecimalExponent, WideFloorLog10Pow2OverItsWholeRange) {
    const long double log10_2 = 0.301029995663981195213738894724493027L;
    for (int n = -log10_pow2_wide_range; n <= log10_pow2_wide_range; ++n) {
        const long double exact = n * log10_2;
        ASSERT_EQ(floor_log10_pow2_wide(n), int(std::floor(exact))) << "n = " << n;
    }
}

// The extended size's powers of five reach 5^4096 whole: 5^4096 = 5^2048 * 5^2048.
TEST(BigInteger, ExtendedPowersOfFiveAreExact) {
    const auto& powers = large_powers_of_five_of<ExtendedBigInteger::capacity>;
    // An assertion that stops the test, because entries 7 and 8, 5^2048 and 5^4096, are read next.
    ASSERT_EQ(powers.size(), 9u);
    EXPECT_EQ(powers[8].bit_length(), 9511u);  // floor(4096 * log2(5)) + 1
    ExtendedBigInteger square = powers[7];
    square.multiply_by(powers[7]);
    EXPECT_EQ(compare(square, powers[8]), 0);
}

}  // namespace
}  // namespace pexora::detail
