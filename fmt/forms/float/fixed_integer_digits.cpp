#include "pexora/fmt/forms/float/fixed_integer_digits.hpp"

#include <bit>

#include "pexora/fmt/forms/integer/powers_of_ten.hpp"

namespace pexora::detail {
namespace {

using u128 = unsigned __int128;

static_assert(max_fast_fixed_precision < powers_of_ten.size(), "10^precision fits in 64 bits");

constexpr int bit_width(u128 n) noexcept {
    const auto high = std::uint64_t(n >> 64);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high) : std::bit_width(std::uint64_t(n)));
}

// n / 2^shift rounded to nearest, ties to even; needs 0 < shift < 128.
constexpr u128 round_shift_right(u128 n, int shift) noexcept {
    const u128 quotient = n >> shift;
    const u128 rest = n & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (quotient & 1) != 0);
    return quotient + (up ? 1 : 0);
}

// Writes the digits of n from the right, ending at `end`; yields where they begin.
char* write_digits(std::uint64_t n, char* end) noexcept {
    do {
        *--end = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return end;
}

// The digits of a 128-bit n: 19 digits at a time from the right while it is wider than 64 bits.
void write_integer(u128 n, ScaledIntegerDigits& out) noexcept {
    constexpr unsigned group = 19;
    constexpr std::uint64_t ten_to_group = powers_of_ten[group];
    char buffer[max_scaled_integer_digits];
    char* const end = buffer + sizeof buffer;
    char* begin = end;
    while (n > ~std::uint64_t{0}) {
        auto low = std::uint64_t(n % ten_to_group);
        n /= ten_to_group;
        for (unsigned i = 0; i < group; ++i, low /= 10)
            *--begin = char('0' + low % 10);
    }
    begin = write_digits(std::uint64_t(n), begin);
    out.length = std::uint8_t(end - begin);
    for (std::size_t i = 0; i < out.length; ++i)
        out.digits[i] = begin[i];
}

}  // namespace

bool fixed_integer_digits(std::uint64_t mant, int exp, std::uint16_t precision,
                          ScaledIntegerDigits& out) noexcept {
    if (precision > max_fast_fixed_precision) return false;
    const u128 scaled = u128{mant} * powers_of_ten[precision];  // exact: both factors below 2^64
    const int width = bit_width(scaled);
    u128 n = 0;
    if (exp >= 0) {
        if (width + exp > 128) return false;
        n = scaled << exp;
    } else if (-exp < 128) {
        n = round_shift_right(scaled, -exp);
    } else if (width >= -exp) {  // scaled / 2^-exp might reach one half
        return false;
    }  // else below one half: n stays 0
    write_integer(n, out);
    return true;
}

}  // namespace pexora::detail
