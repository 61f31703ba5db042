#include <gtest/gtest.h>

#include <cstdint>

#include "pexora/fmt/forms/float/big_integer.hpp"
#include "pexora/fmt/forms/float/cached_powers.hpp"

namespace pexora::detail {
namespace {

// Recomputes every entry by exact comparison, independently of the generator: the significand
// f is normalised and f * 2^e lies within half a unit (2^(e-1)) of 10^k. With all factors moved
// to the side where they are whole: X = f * 2^max(e,0) * 10^max(-k,0),
// Y = 10^max(k,0) * 2^max(-e,0), U = 2^max(e,0) * 10^max(-k,0); then 2 * |X - Y| <= U.
TEST(CachedPowers, EveryEntryIsTheNearestNormalisedSignificand) {
    ASSERT_EQ(cached_powers.size(), 81u);
    for (std::size_t i = 0; i < cached_powers.size(); ++i) {
        const CachedPower& p = cached_powers[i];
        const int k = p.decimal_exponent, e = p.binary_exponent;
        ASSERT_EQ(k, -308 + 8 * int(i));
        ASSERT_GE(p.significand, std::uint64_t{1} << 63);
        BigInteger x{p.significand}, y{1}, unit{1};
        for (BigInteger* n : {&x, &unit}) {
            n->shift_left(e > 0 ? unsigned(e) : 0);
            multiply_by_power_of_ten(*n, k < 0 ? unsigned(-k) : 0);
        }
        multiply_by_power_of_ten(y, k > 0 ? unsigned(k) : 0);
        y.shift_left(e < 0 ? unsigned(-e) : 0);
        BigInteger difference = compare(x, y) >= 0 ? x : y;
        difference.subtract_multiple(compare(x, y) >= 0 ? y : x, 1);
        difference.multiply_by_word(2);
        EXPECT_LE(compare(difference, unit), 0) << "10^" << k;
    }
}

TEST(CachedPowers, ChoiceLandsInTheTargetWindowAtBothEndsOfTheRange) {
    for (int e : {min_normalised_exponent, -1000, -63, 0, 500, max_normalised_exponent}) {
        const int t = target_exponent(e);
        EXPECT_GE(t, min_target_exponent) << e;
        EXPECT_LE(t, max_target_exponent) << e;
    }
}

}  // namespace
}  // namespace pexora::detail
