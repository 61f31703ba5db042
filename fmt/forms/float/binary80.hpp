#pragma once

// The anatomy of an x87 extended-precision value (`long double` on x86): a sign bit, a 15-bit
// exponent biased by 16383 and a 64-bit significand whose top bit, the integer bit, is stored.
// The classes are binary64's; the decoded form holds the significand apart from its scaling,
// since twice a 64-bit significand does not fit in 64 bits.

#include <cstdint>
#include <cstring>
#include <limits>

#include "pexora/fmt/forms/float/binary64.hpp"

namespace pexora::detail {

// Whether `long double` is the 80-bit extended format here (it is binary64 on some platforms).
inline constexpr bool long_double_is_extended =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;

inline constexpr unsigned extended_exponent_all_ones = 0x7FFF;
inline constexpr std::uint64_t extended_integer_bit = std::uint64_t{1} << 63;

// The stored bits: the significand, and the sign with the exponent above it.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t sign_and_exponent;
};

// Reads the 10 bytes that hold the value (the rest of a `long double`'s storage is padding).
[[nodiscard]] inline ExtendedBits extended_bits(long double value) noexcept {
    static_assert(sizeof(long double) >= 10);
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.sign_and_exponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.sign_and_exponent);
    return bits;
}

[[nodiscard]] inline FloatClass classify(long double value) noexcept {
    const ExtendedBits bits = extended_bits(value);
    const unsigned e = bits.sign_and_exponent & extended_exponent_all_ones;
    const std::uint64_t fraction = bits.significand & ~extended_integer_bit;
    if (e == extended_exponent_all_ones) return fraction != 0 ? FloatClass::nan : FloatClass::infinite;
    if (e == 0) return bits.significand != 0 ? FloatClass::subnormal : FloatClass::zero;
    return FloatClass::normal;
}

[[nodiscard]] inline bool sign_bit(long double value) noexcept {
    return (extended_bits(value).sign_and_exponent & 0x8000) != 0;
}

// A finite non-zero value as (significand << shift) * 2^exp with the rounding interval of
// DecodedFloat: margins `minus` and `plus` in units of 2^exp, ends included when `inclusive`.
struct DecodedExtended {
    std::uint64_t significand;
    unsigned shift;  // 1, or 2 for a power of two, whose lower neighbour is half as far away
    std::uint64_t minus;
    std::uint64_t plus;
    int exp;
    bool inclusive;
};

// Needs a subnormal or normal value; the sign is ignored. A normal value is S * 2^(E - 16446)
// with the integer bit set in S; a subnormal one S * 2^-16445. Both scale by 2 so that the
// half-way points to the neighbours are whole.
[[nodiscard]] inline DecodedExtended decode_extended(long double value) noexcept {
    const ExtendedBits bits = extended_bits(value);
    const int e = bits.sign_and_exponent & extended_exponent_all_ones;
    const std::uint64_t s = bits.significand;
    if (e == 0) return {s, 1, 1, 1, -16446, (s & 1) == 0};
    if (s == extended_integer_bit && e > 1) return {s, 2, 1, 2, e - 16448, true};
    return {s, 1, 1, 1, e - 16447, (s & 1) == 0};
}

}  // namespace pexora::detail
