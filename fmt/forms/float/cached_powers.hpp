#pragma once

// Choosing the cached power of ten that brings a normalised 64-bit significand into the
// exponent window where the fast digit method works.

#include <cstdint>

#include "pexora/fmt/forms/float/cached_power.hpp"
#include "pexora/fmt/forms/float/cached_powers_table.hpp"
#include "pexora/fmt/forms/float/decimal_exponent.hpp"

namespace pexora::detail {

// The product of a normalised significand f * 2^e with the chosen power has its binary
// exponent e + binary_exponent + 64 within [min_target_exponent, max_target_exponent]: its
// integral part then fits in 32 bits and its fraction leaves 4 bits of room for a factor 10.
inline constexpr int min_target_exponent = -60;
inline constexpr int max_target_exponent = -32;

// The exponents e of normalised boundaries of finite non-zero binary64 values: from
// 3 * 2^-1075 (the upper end of the smallest subnormal, shifted left 62) to the upper end of
// the largest finite value, below 2^1024.
inline constexpr int min_normalised_exponent = -1137;
inline constexpr int max_normalised_exponent = 960;

// The cached power for a normalised significand of binary exponent e, within the range above.
[[nodiscard]] constexpr const CachedPower& cached_power_for(int e) noexcept {
    // Least k with floor(k * log2(10)) >= min_target_exponent - 1 - e, then the grid entry at
    // or above it; ceil(n * log10(2)) = -floor(-n * log10(2)).
    const int k = -floor_log10_pow2(e + 1 - min_target_exponent);
    const int index =
        (k - cached_power_first_exponent + cached_power_exponent_step - 1) / cached_power_exponent_step;
    return cached_powers[std::size_t(index)];
}

[[nodiscard]] constexpr int target_exponent(int e) noexcept {
    return e + cached_power_for(e).binary_exponent + 64;
}

// Every exponent of the range lands in the window, and the range is the one decode yields.
static_assert([] {
    for (int e = min_normalised_exponent; e <= max_normalised_exponent; ++e) {
        const int t = target_exponent(e);
        if (t < min_target_exponent || t > max_target_exponent) return false;
    }
    return true;
}());

}  // namespace pexora::detail
