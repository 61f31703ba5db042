#pragma once

// The exact fixed-precision digit method: the digits of a value cut off at a given position and
// correctly rounded, ties to even, on big integers. Used for the forms with a precision.

#include <bit>
#include <cstdint>

#include "pexora/fmt/forms/float/big_integer.hpp"
#include "pexora/fmt/forms/float/digit_stream.hpp"

namespace pexora::detail {

// The exact value mant * 2^exp (mant > 0) as digits 0.d1 d2 d3 ... * 10^k, d1 != 0, on big
// integers of type `Big`: `BigInteger` for binary64 and binary32 values, `ExtendedBigInteger`
// for the rest of the 80-bit extended range (see needs_extended_digits).
template <class Big>
class BasicExactDigits {
public:
    BasicExactDigits(std::uint64_t mant, int exp) noexcept;

    // k: the value lies in [10^(k-1), 10^k).
    [[nodiscard]] int exponent() const noexcept { return exponent_; }

    // Whether rounding to `count` digits gives 10^k itself: the digits are all nines (none
    // when count is 0) and what follows them is at least half a unit, a tie going to the even
    // neighbour 10^k (for count 0, to 0). Always false for a negative count.
    [[nodiscard]] bool rounds_to_power_of_ten(std::int64_t count) const noexcept;

    // Writes d1...d(count), rounded to nearest with ties to even, into `out`; the digits after
    // the value's last non-zero one are zeros. Needs !rounds_to_power_of_ten(count), so that a
    // carry always stops inside the digits. Consumes the digits: call it once.
    void write_rounded(std::uint64_t count, DigitStream& out) noexcept;

private:
    // The sign of 2 * remainder - scale: where what is left lies against half a unit.
    [[nodiscard]] int against_half() const noexcept;

    Big remainder_;  // r, with value / 10^k = r / s and 1/10 <= r / s < 1
    Big scale_;      // s
    int exponent_;   // k
};

using ExactDigits = BasicExactDigits<BigInteger>;
using ExtendedExactDigits = BasicExactDigits<ExtendedBigInteger>;
extern template class BasicExactDigits<BigInteger>;
extern template class BasicExactDigits<ExtendedBigInteger>;

// Whether mant * 2^exp (mant < 2^64) lies outside the range `BigInteger`'s capacity was derived
// for, [2^-1075, 2^1024): only values of the 80-bit extended format do.
[[nodiscard]] constexpr bool needs_extended_digits(std::uint64_t mant, int exp) noexcept {
    return exp < -1075 || int(std::bit_width(mant)) + exp > 1024;
}

}  // namespace pexora::detail
