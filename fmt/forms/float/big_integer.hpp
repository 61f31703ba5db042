#pragma once

// A non-negative integer of fixed capacity on the stack, for the exact digit method, in two
// sizes: `BigInteger` for binary64 and binary32, `ExtendedBigInteger` for x87 extended precision.
//
// Capacity: the exact method's largest numbers arise at the ends of the binary64 range.
//   - Smallest subnormal, 2^-1074: the scale is 2^1075 and the remainder stays below it; one
//     digit step multiplies both by 10, so nothing exceeds 2^1075 * 10 < 2^1079.
//   - Largest finite value, below 2^1024: the scale is 10^309 < 2^1027, times 10 < 2^1031.
//   - Sums compared against the scale (remainder + margin, twice the remainder) stay below
//     twice these bounds: at most 1080 bits, 34 words of 32 bits.
// 40 words (1280 bits) leave room for the partial products of the power-of-ten multiplication.
//
// The same bounds for the 80-bit extended format (64-bit significand, exponents down to 2^-16445
// for the least subnormal value, values below 2^16384):
//   - least subnormal: its decoded value is 2 * 2^-16446, so the scale is 2^16446, times 10
//     below 2^16450;
//   - largest finite value: the scale is 10^4933 < 2^16388, times 10 below 2^16392;
//   - the sums compared against the scale stay below twice that: at most 16451 bits.
// 520 words (16640 bits) hold them with the same 64 bits of room.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "pexora/fmt/core/assert.hpp"
#include "pexora/fmt/forms/float/decimal_exponent.hpp"

namespace pexora::detail {

template <std::size_t Words>
class BasicBigInteger {
public:
    static constexpr std::size_t capacity = Words;

    constexpr BasicBigInteger() noexcept = default;
    constexpr explicit BasicBigInteger(std::uint64_t value) noexcept {
        words_[0] = std::uint32_t(value);
        words_[1] = std::uint32_t(value >> 32);
        size_ = 2;
        trim();
    }

    [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
    [[nodiscard]] constexpr std::uint32_t word(std::size_t i) const noexcept {
        return i < size_ ? words_[i] : 0;
    }
    [[nodiscard]] constexpr bool is_zero() const noexcept { return size_ == 0; }

    [[nodiscard]] constexpr std::size_t bit_length() const noexcept {
        return size_ == 0 ? 0 : (size_ - 1) * 32 + std::size_t(std::bit_width(words_[size_ - 1]));
    }

    // The 64 bits of (*this >> shift) that start at bit `shift`.
    [[nodiscard]] constexpr std::uint64_t bits_from(std::size_t shift) const noexcept {
        const std::size_t w = shift / 32;
        const unsigned b = unsigned(shift % 32);
        const std::uint64_t low = std::uint64_t(word(w)) | std::uint64_t(word(w + 1)) << 32;
        if (b == 0) return low;
        return low >> b | std::uint64_t(word(w + 2)) << (64 - b);
    }

    constexpr void multiply_by_word(std::uint32_t factor) noexcept {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t(words_[i]) * factor + carry;
            words_[i] = std::uint32_t(product);
            carry = product >> 32;
        }
        PEXORA_ASSERT(carry == 0 || size_ < capacity, "a big integer's product outgrows its capacity");
        if (carry != 0) words_[size_++] = std::uint32_t(carry);
        if (factor == 0) size_ = 0;
    }

    // Needs size() + factor.size() <= capacity.
    constexpr void multiply_by(const BasicBigInteger& factor) noexcept {
        PEXORA_ASSERT(size_ + factor.size_ <= capacity, "a big integer's product outgrows its capacity");
        BasicBigInteger product;
        for (std::size_t i = 0; i < size_; ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < factor.size_; ++j) {
                const std::uint64_t t =
                    std::uint64_t(words_[i]) * factor.words_[j] + product.words_[i + j] + carry;
                product.words_[i + j] = std::uint32_t(t);
                carry = t >> 32;
            }
            product.words_[i + factor.size_] = std::uint32_t(carry);
        }
        product.size_ = size_ == 0 || factor.size_ == 0 ? 0 : size_ + factor.size_;
        product.trim();
        *this = product;
    }

    constexpr void shift_left(std::size_t bits) noexcept {
        if (size_ == 0) return;
        const std::size_t whole = bits / 32;
        const unsigned part = unsigned(bits % 32);
        PEXORA_ASSERT(size_ + whole <= capacity, "a big integer's shift outgrows its capacity");
        words_[size_] = 0;
        for (std::size_t i = size_ + 1; i-- > 0;) {
            const std::uint32_t high = words_[i];
            const std::uint32_t low = i > 0 ? words_[i - 1] : 0;
            words_[i + whole] = part == 0 ? high : (high << part | low >> (32 - part));
        }
        std::fill(words_, words_ + whole, 0u);
        size_ += whole + 1;
        trim();
    }

    constexpr void add(const BasicBigInteger& other) noexcept {
        const std::size_t n = std::max(size_, other.size_);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint64_t sum = std::uint64_t(word(i)) + other.word(i) + carry;
            words_[i] = std::uint32_t(sum);
            carry = sum >> 32;
        }
        size_ = n;
        PEXORA_ASSERT(carry == 0 || size_ < capacity, "a big integer's sum outgrows its capacity");
        if (carry != 0) words_[size_++] = 1;
    }

    // Subtracts factor * other; needs factor * other <= *this.
    constexpr void subtract_multiple(const BasicBigInteger& other, std::uint32_t factor) noexcept {
        std::uint64_t carry = 0;   // of the product factor * other
        std::uint64_t borrow = 0;  // 0 or 1
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t(other.word(i)) * factor + carry;
            carry = product >> 32;
            const std::uint64_t difference = std::uint64_t(words_[i]) - std::uint32_t(product) - borrow;
            words_[i] = std::uint32_t(difference);
            borrow = difference >> 63;
        }
        PEXORA_ASSERT(borrow == 0 && carry == 0 && (factor == 0 || other.size_ <= size_),
                      "a big integer subtraction takes more than the big integer holds");
        trim();
    }

    // Needs *this < 10 * divisor and a non-zero divisor. Replaces *this by *this mod divisor
    // and yields the quotient. A divisor of more than 32 bits is cut to its top 32 (at least
    // 2^31); the estimate then undershoots the quotient by at most one, as its relative error
    // is below 2^-30 and the quotient below 10.
    constexpr std::uint32_t divide_modulo(const BasicBigInteger& divisor) noexcept {
        PEXORA_ASSERT(!divisor.is_zero(), "a big integer divided by zero");
        const std::size_t length = divisor.bit_length();
        const std::size_t shift = length > 32 ? length - 32 : 0;
        const std::uint64_t top = divisor.bits_from(shift);
        auto quotient = std::uint32_t(bits_from(shift) / (shift == 0 ? top : top + 1));
        subtract_multiple(divisor, quotient);
        if (compare(*this, divisor) >= 0) {
            subtract_multiple(divisor, 1);
            ++quotient;
        }
        PEXORA_ASSERT(quotient < 10 && compare(*this, divisor) < 0,
                      "a big integer quotient that is not one digit");
        return quotient;
    }

    // The sign of a - b: -1, 0 or 1.
    friend constexpr int compare(const BasicBigInteger& a, const BasicBigInteger& b) noexcept {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (std::size_t i = a.size_; i-- > 0;) {
            if (a.words_[i] != b.words_[i]) return a.words_[i] < b.words_[i] ? -1 : 1;
        }
        return 0;
    }

    // The sign of (a + b) - c, without forming the sum. Walking down from the top word, d is
    // c - a - b over the words seen so far; the words below can move it by less than 2 units of
    // the current word in either direction, so d >= 2 or d <= -1 settles the answer.
    friend constexpr int compare_sum(const BasicBigInteger& a, const BasicBigInteger& b,
                                     const BasicBigInteger& c) noexcept {
        const std::size_t top = std::max({a.size_, b.size_, c.size_});
        std::int64_t d = 0;
        for (std::size_t i = top; i-- > 0;) {
            d = d * (std::int64_t{1} << 32) + std::int64_t(c.word(i)) - std::int64_t(a.word(i)) -
                std::int64_t(b.word(i));
            if (d >= 2) return -1;
            if (d <= -1) return 1;
        }
        return d == 0 ? 0 : -1;
    }

private:
    constexpr void trim() noexcept {
        while (size_ > 0 && words_[size_ - 1] == 0)
            --size_;
    }

    std::uint32_t words_[capacity + 1]{};  // one spare word absorbs a shift's top carry
    std::size_t size_ = 0;
};

using BigInteger = BasicBigInteger<40>;
inline constexpr std::size_t binary64_largest_needed_bits = 1080;
static_assert(binary64_largest_needed_bits + 64 <= BigInteger::capacity * 32,
              "room for the exact method's numbers");

using ExtendedBigInteger = BasicBigInteger<520>;
inline constexpr std::size_t extended_largest_needed_bits = 16451;
static_assert(extended_largest_needed_bits + 64 <= ExtendedBigInteger::capacity * 32,
              "room for the exact method's numbers in extended precision");

// 5^n, built by exact multiplication while compiling.
template <std::size_t Words>
[[nodiscard]] constexpr BasicBigInteger<Words> power_of_five(unsigned n) noexcept {
    BasicBigInteger<Words> p{1};
    for (; n >= 13; n -= 13)
        p.multiply_by_word(1220703125u);  // 5^13 is the largest in 32 bits
    for (; n > 0; --n)
        p.multiply_by_word(5);
    return p;
}

// 5^16, 5^32, ... 5^(2^(3 + count)): the powers that multiply_by_power_of_ten combines.
template <std::size_t Words, std::size_t Count>
[[nodiscard]] constexpr std::array<BasicBigInteger<Words>, Count> powers_of_five_table() noexcept {
    std::array<BasicBigInteger<Words>, Count> table{};
    for (std::size_t i = 0; i < Count; ++i)
        table[i] = power_of_five<Words>(16u << i);
    return table;
}

// Up to 5^256 for binary64 (decimal exponents below 512); up to 5^4096 for extended precision,
// whose decimal exponents stay below 4952 < 8192.
template <std::size_t Words>
inline constexpr std::size_t large_power_count = Words == BigInteger::capacity ? 5 : 9;

template <std::size_t Words>
inline constexpr auto large_powers_of_five_of = powers_of_five_table<Words, large_power_count<Words>>();

inline constexpr const auto& large_powers_of_five = large_powers_of_five_of<BigInteger::capacity>;

// Multiplies by 10^n = 10^(n mod 16) * 5^(n - n mod 16) * 2^(n - n mod 16); needs
// n < 2^(4 + large_power_count): 512 for BigInteger, 8192 for ExtendedBigInteger.
template <std::size_t Words>
constexpr void multiply_by_power_of_ten(BasicBigInteger<Words>& value, unsigned n) noexcept {
    PEXORA_ASSERT(n < (16u << large_power_count<Words>), "a power of ten beyond the big integer's table");
    const unsigned low = n % 16;
    value.multiply_by_word(power_of_ten_word(std::min<std::size_t>(low, max_word_power_of_ten)));
    if (low > max_word_power_of_ten) value.multiply_by_word(power_of_ten_word(low - max_word_power_of_ten));
    const auto& powers = large_powers_of_five_of<Words>;
    for (unsigned i = 0; i < powers.size(); ++i) {
        if ((n >> (4 + i)) & 1) value.multiply_by(powers[i]);
    }
    value.shift_left(n - low);
}

}  // namespace pexora::detail
