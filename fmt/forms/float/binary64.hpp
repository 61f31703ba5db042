#pragma once

// The anatomy of a binary64 value: its class by bit pattern, and the decoded form of a finite
// non-zero value that the digit generators work on.

#include <bit>
#include <cstdint>

namespace pexora::detail {

inline constexpr int binary64_fraction_bits = 52;
inline constexpr std::uint64_t binary64_fraction_mask = (std::uint64_t{1} << binary64_fraction_bits) - 1;
inline constexpr std::uint64_t binary64_hidden_bit = std::uint64_t{1} << binary64_fraction_bits;
inline constexpr std::uint64_t binary64_sign_bit = std::uint64_t{1} << 63;
inline constexpr unsigned binary64_exponent_all_ones = 0x7FF;

enum class FloatClass : std::uint8_t { nan, infinite, zero, subnormal, normal };

[[nodiscard]] constexpr unsigned biased_exponent(std::uint64_t bits) noexcept {
    return unsigned(bits >> binary64_fraction_bits) & binary64_exponent_all_ones;
}

[[nodiscard]] constexpr FloatClass classify(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const unsigned e = biased_exponent(bits);
    const std::uint64_t f = bits & binary64_fraction_mask;
    if (e == binary64_exponent_all_ones) return f != 0 ? FloatClass::nan : FloatClass::infinite;
    if (e == 0) return f != 0 ? FloatClass::subnormal : FloatClass::zero;
    return FloatClass::normal;
}

[[nodiscard]] constexpr bool sign_bit(double value) noexcept {
    return (std::bit_cast<std::uint64_t>(value) & binary64_sign_bit) != 0;
}

// A finite non-zero value as mant * 2^exp, with its rounding interval
// [(mant - minus) * 2^exp, (mant + plus) * 2^exp]: halfway to each neighbour. The ends belong to
// the interval when `inclusive`, that is when reading an end back (ties to even) would give
// this value. mant < 2^55, so mant + plus never overflows.
struct DecodedFloat {
    std::uint64_t mant;
    std::uint64_t minus;
    std::uint64_t plus;
    std::int16_t exp;
    bool inclusive;
};

// Needs a subnormal or normal value; the sign is ignored.
[[nodiscard]] constexpr DecodedFloat decode(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int e = int(biased_exponent(bits));
    const std::uint64_t f = bits & binary64_fraction_mask;
    if (e == 0) return {2 * f, 1, 1, -1075, true};
    // The lower neighbour of a power of two is half as far away as the upper one.
    if (f == 0) return {std::uint64_t{1} << 54, 1, 2, std::int16_t(e - 1077), true};
    const std::uint64_t s = f | binary64_hidden_bit;
    return {2 * s, 1, 1, std::int16_t(e - 1076), (s & 1) == 0};
}

}  // namespace pexora::detail
