#pragma once

// The result of shortest digit generation: the digits d1...dn and the exponent k of the value
// 0.d1...dn * 10^k.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexora::detail {

// 17 significant digits always suffice to single out a binary64 value (9 a binary32 one).
inline constexpr std::size_t max_shortest_digits = 17;

struct DigitString {
    char digits[max_shortest_digits];  // ASCII; the first and the last are never '0'
    std::uint8_t length = 0;           // n, from 1 to max_shortest_digits
    std::int16_t exponent = 0;         // k

    [[nodiscard]] constexpr std::string_view view() const noexcept { return {digits, length}; }
    friend constexpr bool operator==(const DigitString& a, const DigitString& b) noexcept {
        return a.view() == b.view() && a.exponent == b.exponent;
    }
};

}  // namespace pexora::detail
