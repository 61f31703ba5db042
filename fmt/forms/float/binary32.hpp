#pragma once

// The anatomy of a binary32 value, in the terms binary64.hpp sets out: the same classes and the
// same decoded form, with binary32's 8-bit exponent and 23-bit fraction. The digit methods
// take its DecodedFloat as they take binary64's: their bounds hold for the smaller range.

#include <bit>
#include <cstdint>

#include "pexora/fmt/forms/float/binary64.hpp"

namespace pexora::detail {

inline constexpr int binary32_fraction_bits = 23;
inline constexpr std::uint32_t binary32_fraction_mask = (std::uint32_t{1} << binary32_fraction_bits) - 1;
inline constexpr std::uint32_t binary32_hidden_bit = std::uint32_t{1} << binary32_fraction_bits;
inline constexpr std::uint32_t binary32_sign_bit = std::uint32_t{1} << 31;
inline constexpr unsigned binary32_exponent_all_ones = 0xFF;

[[nodiscard]] constexpr unsigned biased_exponent32(std::uint32_t bits) noexcept {
    return unsigned(bits >> binary32_fraction_bits) & binary32_exponent_all_ones;
}

[[nodiscard]] constexpr FloatClass classify(float value) noexcept {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const unsigned e = biased_exponent32(bits);
    const std::uint32_t f = bits & binary32_fraction_mask;
    if (e == binary32_exponent_all_ones) return f != 0 ? FloatClass::nan : FloatClass::infinite;
    if (e == 0) return f != 0 ? FloatClass::subnormal : FloatClass::zero;
    return FloatClass::normal;
}

[[nodiscard]] constexpr bool sign_bit(float value) noexcept {
    return (std::bit_cast<std::uint32_t>(value) & binary32_sign_bit) != 0;
}

// Needs a subnormal or normal value; the sign is ignored. The exponents are binary64's
// shifted by the difference of the biases and fraction widths: subnormal values are
// 2F * 2^-150, normal ones 2S * 2^(E - 151), and a power of two 2^25 * 2^(E - 152).
[[nodiscard]] constexpr DecodedFloat decode(float value) noexcept {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int e = int(biased_exponent32(bits));
    const std::uint64_t f = bits & binary32_fraction_mask;
    if (e == 0) return {2 * f, 1, 1, -150, true};
    if (f == 0) return {std::uint64_t{1} << 25, 1, 2, std::int16_t(e - 152), true};
    const std::uint64_t s = f | binary32_hidden_bit;
    return {2 * s, 1, 1, std::int16_t(e - 151), (s & 1) == 0};
}

}  // namespace pexora::detail
