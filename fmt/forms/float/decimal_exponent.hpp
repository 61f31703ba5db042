#pragma once

// Decimal exponents estimated from binary ones, and the powers of ten that fit in 32 bits.

#include <array>
#include <cstdint>

namespace pexora::detail {

inline constexpr std::array<std::uint32_t, 10> powers_of_ten_words = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

// The range of n that the digit methods ask about: binary exponents of binary64 values and of
// their scaled forms stay within +-1100.
inline constexpr int log10_pow2_range = 1100;

// floor(n * log10(2)) for |n| <= log10_pow2_range. 315653 / 2^20 lies within 3e-8 below
// log10(2), so the product is off by less than 3.3e-5, less than the distance of n * log10(2)
// from the nearest integer above it anywhere in the range (a test checks every n).
[[nodiscard]] constexpr int floor_log10_pow2(int n) noexcept { return (n * 315653) >> 20; }

static_assert(log10_pow2_range * 315653 < (1 << 30), "the product fits in an int");
static_assert(floor_log10_pow2(1) == 0 && floor_log10_pow2(10) == 3 && floor_log10_pow2(-1) == -1);

}  // namespace pexora::detail
