#pragma once

// The powers of ten that fit in a machine word, for digit counts, digit generation and scaling.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace pexora::detail {

// 10^0 .. 10^19, every power of ten a 64-bit value holds.
inline constexpr std::array<std::uint64_t, 20> powers_of_ten = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();
static_assert(powers_of_ten[19] == 10'000'000'000'000'000'000ull &&
                  powers_of_ten[19] > std::numeric_limits<std::uint64_t>::max() / 10,
              "10^19 is the largest power of ten below 2^64");

// 10^9 is the largest power of ten below 2^32.
inline constexpr std::size_t max_word_power_of_ten = 9;
static_assert(powers_of_ten[max_word_power_of_ten] <= std::numeric_limits<std::uint32_t>::max() &&
              powers_of_ten[max_word_power_of_ten + 1] > std::numeric_limits<std::uint32_t>::max());

// 10^j as a 32-bit word; needs j <= max_word_power_of_ten.
[[nodiscard]] constexpr std::uint32_t power_of_ten_word(std::size_t j) noexcept {
    return std::uint32_t(powers_of_ten[j]);
}

}  // namespace pexora::detail
