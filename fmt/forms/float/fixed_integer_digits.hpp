#pragma once

// The fast fixed-precision method: round(value * 10^p) in exact 128-bit integer arithmetic,
// for the values and precisions where it fits; the caller falls back to Dragon4 otherwise.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexora::detail {

// Every 128-bit integer has at most 39 decimal digits.
inline constexpr std::size_t max_scaled_integer_digits = 39;

// 10^p fits in 64 bits up to p = 19, so mant * 10^p is one exact 64 x 64-bit product.
inline constexpr std::uint16_t max_fast_fixed_precision = 19;

struct ScaledIntegerDigits {
    char digits[max_scaled_integer_digits];  // no leading zeros; "0" for zero
    std::uint8_t length = 0;

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {digits, length}; }
};

// Writes the decimal digits of N = round(mant * 2^exp * 10^precision), ties to even, and yields
// true; or yields false (undecided, `out` unspecified) when the precision exceeds
// max_fast_fixed_precision or N does not fit in 128 bits. Never an approximation: what it
// yields is exact.
[[nodiscard]] bool fixed_integer_digits(std::uint64_t mant, int exp, std::uint16_t precision,
                                        ScaledIntegerDigits& out) noexcept;

}  // namespace pexora::detail
