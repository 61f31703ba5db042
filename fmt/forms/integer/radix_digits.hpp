#pragma once

// Digits of unsigned integers in a power-of-two base: hexadecimal, octal and binary.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexora::detail {

// A power-of-two base: the bits one digit stands for and the digits' alphabet.
struct Radix {
    unsigned bits_per_digit;  // 4, 3 or 1
    std::string_view alphabet;
};

inline constexpr Radix lower_hex_radix{4, "0123456789abcdef"};
inline constexpr Radix upper_hex_radix{4, "0123456789ABCDEF"};
inline constexpr Radix octal_radix{3, "01234567"};
inline constexpr Radix binary_radix{1, "01"};

// The most digits of a 64-bit magnitude in any of these bases: 64 binary digits.
inline constexpr std::size_t max_radix_digits = 64;

// The most digits of a 128-bit magnitude: 128 binary digits.
inline constexpr std::size_t max_radix_digits_128 = 128;

// Writes the digits of `value` (an unsigned integer of up to 128 bits) in `radix` so that they
// end just before `end`, most significant first and without leading zeros (0 gives "0"), and
// yields where they begin. The caller's buffer must hold `max_radix_digits` bytes before `end`
// for a 64-bit value, `max_radix_digits_128` for a 128-bit one.
template <class U>
constexpr char* format_radix(U value, Radix radix, char* end) noexcept {
    const U digit_mask = (U{1} << radix.bits_per_digit) - 1;
    do {
        *--end = radix.alphabet[static_cast<std::size_t>(value & digit_mask)];
        value >>= radix.bits_per_digit;
    } while (value != 0);
    return end;
}

}  // namespace pexora::detail
