#pragma once

// Decimal digits of unsigned integers, two at a time from a table of digit pairs.
//
// The digit count comes first, from the bit width; then every digit position of the widest
// value is filled, leading zeros included, in blocks of eight digits with no division inside a
// block and no branch on the value, and the text starts where the count says. The pairs of an
// eight-digit block come from one fixed-point fraction, each by one multiplication by 100.

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "pexora/fmt/forms/integer/int128.hpp"
#include "pexora/fmt/forms/integer/powers_of_ten.hpp"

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

// The number of decimal digits of `value`, 1 for 0. floor(bit_width * 1233 / 4096) (1233/4096
// just above log10 2) is the digit count or one less, for every bit width from 1 to 64; the
// comparison with a power of ten settles which. Setting the lowest bit turns 0 into 1 and
// changes no other count, since every 10^k - 1 is odd.
constexpr std::size_t decimal_digit_count(std::uint64_t value) noexcept {
    const std::uint64_t odd = value | 1;
    const unsigned guess = (unsigned(std::bit_width(odd)) * 1233) >> 12;
    return guess + (odd >= powers_of_ten[guess]);
}
static_assert(decimal_digit_count(0) == 1 && decimal_digit_count(9) == 1 && decimal_digit_count(10) == 2);
static_assert(decimal_digit_count(std::numeric_limits<std::uint64_t>::max()) == 20);

// Copies the two digits of `pair` (below 100) to `out`.
constexpr void put_pair(char* out, unsigned pair) noexcept {
    if (std::is_constant_evaluated()) {
        out[0] = digit_pairs[2 * pair];
        out[1] = digit_pairs[2 * pair + 1];
    } else {
        // One 16-bit copy, where two char copies would load, shift and merge.
        std::memcpy(out, &digit_pairs[2 * pair], 2);
    }
}

// Eight-digit blocks: y = ceil(x * 2^48 / 10^6) holds x / 10^6 with 48 fraction bits; its
// integer part is the first pair, and each multiplication of the fraction by 100 brings the
// next pair up. The rounding error, x * (ceil(2^48 / 10^6) - 2^48 / 10^6) < 0.3 * 10^8, grows
// a hundredfold per pair, so it stays below 2^48 / 10^6, the least distance of a true fraction
// from the next whole pair, as long as 10^6 * 0.3 * 10^8 < 2^48; and y stays below 2^55.
inline constexpr unsigned block_fraction_bits = 48;
inline constexpr std::uint64_t block_fraction_mask = (std::uint64_t{1} << block_fraction_bits) - 1;
inline constexpr std::uint64_t block_scale = (std::uint64_t{1} << block_fraction_bits) / 1000000 + 1;
static_assert(std::uint64_t{1000000} * 30000000 < (std::uint64_t{1} << block_fraction_bits));
static_assert(block_scale * 1000000 - (std::uint64_t{1} << block_fraction_bits) < 300000,
              "the scale exceeds 2^48 / 10^6 by less than 0.3");

// Writes the eight digits of `block` (below 10^8), leading zeros included, to `out`.
constexpr void put_eight_digits(char* out, std::uint32_t block) noexcept {
    std::uint64_t y = std::uint64_t{block} * block_scale;
    for (int i = 0; i < 4; ++i) {
        put_pair(out + 2 * i, unsigned(y >> block_fraction_bits));
        y = (y & block_fraction_mask) * 100;
    }
}

// Writes all ten digit positions of a 32-bit `value`, leading zeros included, to `out`.
constexpr void put_ten_digits(char* out, std::uint32_t value) noexcept {
    put_pair(out, value / 100000000);
    put_eight_digits(out + 2, value % 100000000);
}

// Writes all twenty digit positions of a 64-bit `value`, leading zeros included, to `out`.
// Kept out of line: inlined, its registers would be saved and restored on the way of every
// short number too.
[[gnu::noinline]] constexpr void put_twenty_digits(char* out, std::uint64_t value) noexcept {
    const std::uint64_t high = value / 100000000;  // below 1.9 * 10^11
    const auto top = unsigned(high / 100000000);   // below 1845
    put_pair(out, top / 100);
    put_pair(out + 2, top % 100);
    put_eight_digits(out + 4, std::uint32_t(high % 100000000));
    put_eight_digits(out + 12, std::uint32_t(value % 100000000));
}

// Writes the decimal digits of `value` so that they end just before `end`, most significant
// first and without leading zeros (0 gives "0"), and yields where they begin. The caller's
// buffer must hold `max_decimal_digits<U>` bytes before `end`; all of them may be written.
template <std::unsigned_integral U>
constexpr char* format_decimal(U value, char* end) noexcept {
    // Short numbers, common in messages, take two pairs rather than a whole block.
    if (value < 10000) {
        put_pair(end - 4, unsigned(value) / 100);
        put_pair(end - 2, unsigned(value) % 100);
    } else if constexpr (sizeof(U) <= 4) {
        put_ten_digits(end - 10, std::uint32_t{value});
    } else {
        static_assert(max_decimal_digits<U> == 20);
        if (value <= std::numeric_limits<std::uint32_t>::max()) {
            put_ten_digits(end - 10, std::uint32_t(value));
        } else {
            put_twenty_digits(end - 20, value);
        }
    }
    return end - decimal_digit_count(value);
}

// Writes the decimal digits of `value` from `out` on, most significant first and without
// leading zeros, and yields their count. `out` must have room for `max_decimal_digits<U>`
// bytes, all of which may be written; the digits are the first `count` of them. Up to four
// digits are put in place directly, which is what messages mostly hold; longer numbers are
// made as by `format_decimal` and copied as one fixed-size block.
template <std::unsigned_integral U>
constexpr std::size_t put_decimal(char* out, U value) noexcept {
    if (value < 100) {
        if (value < 10) {
            out[0] = char('0' + value);
            return 1;
        }
        put_pair(out, unsigned(value));
        return 2;
    }
    if (value < 10000) {
        const bool four = value >= 1000;
        if (four) {
            put_pair(out, unsigned(value) / 100);
        } else {
            out[0] = char('0' + unsigned(value) / 100);
        }
        put_pair(out + 1 + four, unsigned(value) % 100);
        return 3 + four;
    }
    // The digits end in the middle; the copy of `width` bytes from their start stays inside.
    constexpr std::size_t width = max_decimal_digits<U>;
    char digits[2 * width] = {};
    const char* const begin = format_decimal(value, digits + width);
    std::copy_n(begin, width, out);
    return static_cast<std::size_t>(digits + width - begin);
}

// 10^19, the largest power of ten below 2^64. A 128-bit value below 2^128 < 4 * 10^38 is at
// most one digit and two blocks of 19 digits.
inline constexpr std::uint64_t ten_to_19 = powers_of_ten[19];
inline constexpr std::size_t max_decimal_digits_128 = 39;

// Writes the last 19 digits of `value` so that they end just before `end`, as twenty digits
// whose first, a '0' since the block is below 10^19, lies where the next part's last digit
// goes; yields the rest of the value.
constexpr Uint128 put_nineteen_digits(Uint128 value, char* end) noexcept {
    put_twenty_digits(end - 20, std::uint64_t(value % ten_to_19));
    return value / ten_to_19;
}

// `format_decimal` of a 128-bit value: blocks of 19 digits from the right while the rest does
// not fit 64 bits, then the rest. The buffer must hold `max_decimal_digits_128` bytes before
// `end`: the 64-bit rest after one block writes at most 20 bytes before the block, and after
// two blocks the rest is one digit.
constexpr char* format_decimal(Uint128 value, char* end) noexcept {
    if (value <= max_uint64_as_128) return format_decimal(std::uint64_t(value), end);
    value = put_nineteen_digits(value, end);
    end -= 19;
    if (value <= max_uint64_as_128) return format_decimal(std::uint64_t(value), end);
    value = put_nineteen_digits(value, end);
    end -= 19;
    // Below 2^128 / 10^38 < 4: one digit over the last block's leading '0'.
    end[-1] = char('0' + unsigned(value));
    return end - 1;
}

}  // namespace pexora::detail
