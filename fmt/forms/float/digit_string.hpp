#pragma once

// The result of shortest digit generation: the digits d1...dn and the exponent k of the value
// 0.d1...dn * 10^k.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexora::detail {

// 17 significant digits always suffice to single out a binary64 value (9 a binary32 one).
inline constexpr std::size_t max_shortest_digits = 17;

// 21 single out a value of the 80-bit extended format: a 64-bit significand needs
// ceil(64 * log10(2)) + 1 = 21 digits.
inline constexpr std::size_t max_extended_shortest_digits = 21;

struct DigitString {
    char digits[max_extended_shortest_digits];  // ASCII; the first and the last are never '0'
    std::uint8_t length = 0;    // n, from 1 to max_shortest_digits (max_extended_shortest_digits)
    std::int16_t exponent = 0;  // k

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {digits, length}; }
    friend constexpr bool operator==(const DigitString& a, const DigitString& b) noexcept {
        return a.view() == b.view() && a.exponent == b.exponent;
    }
};

}  // namespace pexora::detail
