#pragma once

// Decimal exponents estimated from binary ones, and division by the powers of ten that fit in
// 32 bits.

#include <array>
#include <cstddef>
#include <cstdint>

#include "pexora/fmt/forms/integer/powers_of_ten.hpp"

namespace pexora::detail {

// n / 10^j for any 32-bit n and j <= 9, by one multiplication with floor(2^64 / 10^j) + 1: the
// product overshoots n / 10^j by at most n / 2^64 < 2^-32, less than the 1 / 10^j that
// separates a quotient's fraction from the next whole number.
inline constexpr std::array<std::uint64_t, max_word_power_of_ten + 1> power_of_ten_reciprocals = [] {
    std::array<std::uint64_t, max_word_power_of_ten + 1> r{};
    r[0] = 0;  // 2^64 / 1 does not fit; j = 0 divides by one and needs no reciprocal
    for (std::size_t j = 1; j < r.size(); ++j)
        r[j] = ~std::uint64_t{0} / powers_of_ten[j] + 1;
    return r;
}();

[[nodiscard]] constexpr std::uint32_t divide_by_power_of_ten(std::uint32_t n, std::size_t j) noexcept {
    if (j == 0) return n;
    return std::uint32_t((static_cast<unsigned __int128>(n) * power_of_ten_reciprocals[j]) >> 64);
}
static_assert(divide_by_power_of_ten(0xFFFFFFFFu, 9) == 4 && divide_by_power_of_ten(999999999u, 9) == 0 &&
              divide_by_power_of_ten(1000000000u, 9) == 1 &&
              divide_by_power_of_ten(0xFFFFFFFFu, 1) == 429496729);

// The range of n that the digit methods ask about: binary exponents of binary64 values and of
// their scaled forms stay within +-1100.
inline constexpr int log10_pow2_range = 1100;

// floor(n * log10(2)) for |n| <= log10_pow2_range. 315653 / 2^20 lies within 3e-8 below
// log10(2), so the product is off by less than 3.3e-5, less than the distance of n * log10(2)
// from the nearest integer above it anywhere in the range (a test checks every n).
[[nodiscard]] constexpr int floor_log10_pow2(int n) noexcept { return (n * 315653) >> 20; }

static_assert(log10_pow2_range * 315653 < (1 << 30), "the product fits in an int");
static_assert(floor_log10_pow2(1) == 0 && floor_log10_pow2(10) == 3 && floor_log10_pow2(-1) == -1);

// The range the exact shortest method meets in the 80-bit extended format, whose binary
// exponents and scaled forms stay within +-16500.
inline constexpr int log10_pow2_wide_range = 17000;

// floor(n * log10(2)) for |n| <= log10_pow2_wide_range, in 64 bits: 1292913986 / 2^32 lies within
// 2e-11 below log10(2), so the product is off by less than 3.4e-7, again less than the distance
// of n * log10(2) from the nearest integer above it anywhere in the range (a test checks every n).
[[nodiscard]] constexpr int floor_log10_pow2_wide(int n) noexcept {
    return int((std::int64_t{n} * 1292913986) >> 32);
}

static_assert(std::int64_t{log10_pow2_wide_range} * 1292913986 < (std::int64_t{1} << 62), "the product fits");
static_assert(floor_log10_pow2_wide(1) == 0 && floor_log10_pow2_wide(10) == 3 &&
              floor_log10_pow2_wide(-1) == -1 && floor_log10_pow2_wide(16384) == 4932 &&
              floor_log10_pow2_wide(-16445) == -4951);

}  // namespace pexora::detail
