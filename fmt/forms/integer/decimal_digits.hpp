#pragma once

// Decimal digits of unsigned integers, two at a time from a table of digit pairs.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace pexora::detail {

// The 100 pairs "00", "01", ..., "99" as 200 characters.
inline constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = char('0' + i / 10);
        pairs[2 * i + 1] = char('0' + i % 10);
    }
    return pairs;
}();

// The largest number of decimal digits of an unsigned integer of type U: 10 for 32 bits,
// 20 for 64 bits.
template <std::unsigned_integral U>
inline constexpr std::size_t max_decimal_digits = std::numeric_limits<U>::digits10 + 1;

// Writes the decimal digits of `value` so that they end just before `end`, most significant
// first and without leading zeros (0 gives "0"), and yields where they begin. The caller's
// buffer must hold `max_decimal_digits<U>` bytes before `end`.
template <std::unsigned_integral U>
constexpr char* format_decimal(U value, char* end) noexcept {
    auto put_pair = [&](unsigned pair) {
        end -= 2;
        end[0] = digit_pairs[2 * pair];
        end[1] = digit_pairs[2 * pair + 1];
    };
    const bool whole_number_is_zero = value == 0;
    while (value >= 1000) {
        const auto low = unsigned(value % 10000);
        value /= 10000;
        put_pair(low % 100);
        put_pair(low / 100);
    }
    if (value >= 10) {
        put_pair(unsigned(value % 100));
        value /= 100;
    }
    if (value != 0 || whole_number_is_zero) *--end = char('0' + value);
    return end;
}

}  // namespace pexora::detail
