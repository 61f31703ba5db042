#include "pexora/fmt/forms/float/notation_text.hpp"

#include <cstring>

#include "pexora/fmt/forms/integer/decimal_digits.hpp"

namespace pexora::detail {
namespace {

// Copies n <= 32 bytes as two fixed-size blocks that overlap in the middle: a few moves in
// place of a call of memcpy, and not a byte written outside [out, out + n).
void copy_short(char* out, const char* from, std::size_t n) noexcept {
    if (n >= 8) {
        const std::size_t block = n > 16 ? 16 : 8;
        std::memcpy(out, from, block);
        std::memcpy(out + n - block, from + n - block, block);
    } else if (n >= 2) {
        const std::size_t block = n >= 4 ? 4 : 2;
        std::memcpy(out, from, block);
        std::memcpy(out + n - block, from + n - block, block);
    } else if (n == 1) {
        out[0] = from[0];
    }
}
static_assert(max_extended_shortest_digits <= 32);

constexpr char sixteen_zeros[] = "0000000000000000";

std::size_t put_zeros(char* out, std::size_t n) noexcept {
    if (n <= 16) {
        copy_short(out, sixteen_zeros, n);
    } else {
        std::memset(out, '0', n);
    }
    return n;
}

std::size_t put_digits(char* out, const DigitString& digits, std::size_t from, std::size_t to) noexcept {
    copy_short(out, digits.digits + from, to - from);
    return to - from;
}

// The magnitude of a decimal exponent of 1000 and above (extended values only), below 10^5.
std::size_t put_wide_exponent(char* out, unsigned e) noexcept {
    const std::size_t lead = e < 10000 ? 0 : 1;
    out[0] = char('0' + e / 10000);
    put_pair(out + lead, e / 100 % 100);
    put_pair(out + lead + 2, e % 100);
    return lead + 4;
}

// The magnitude of a decimal exponent below 10^5, without leading zeros. Below 1000, which
// holds every binary64 and binary32 exponent, no branch depends on the value: of its three
// digits the last L go in place by stores at 0, L / 2 and L - 1, which are the L positions
// for L = 1, 2 and 3.
std::size_t put_exponent_digits(char* out, unsigned e) noexcept {
    if (e >= 1000) [[unlikely]] {
        return put_wide_exponent(out, e);
    }
    const std::size_t length = 1 + std::size_t{e >= 10} + std::size_t{e >= 100};
    const char digits[3] = {char('0' + e / 100), char('0' + e / 10 % 10), char('0' + e % 10)};
    const char* const last = digits + 3 - length;
    out[0] = last[0];
    out[length / 2] = last[length / 2];
    out[length - 1] = last[length - 1];
    return length;
}

// The fraction digits short of `min_fraction_digits`, as `pad_fraction` counts them.
std::size_t missing_fraction_digits(std::size_t fraction_digits, std::size_t min_fraction_digits) noexcept {
    return fraction_digits < min_fraction_digits ? min_fraction_digits - fraction_digits : 0;
}

}  // namespace

std::size_t decimal_notation_length(const DigitString& digits, std::size_t min_fraction_digits) noexcept {
    const std::size_t n = digits.length;
    const int k = digits.exponent;
    if (k <= 0) {
        const std::size_t zeros = std::size_t(-k);
        return 2 + zeros + n + missing_fraction_digits(zeros + n, min_fraction_digits);
    }
    const auto whole = std::size_t(k);
    if (whole < n) return n + 1 + missing_fraction_digits(n - whole, min_fraction_digits);
    return whole + (min_fraction_digits > 0 ? 1 + min_fraction_digits : 0);
}

std::size_t put_decimal_notation(char* out, const DigitString& digits,
                                 std::size_t min_fraction_digits) noexcept {
    const std::size_t n = digits.length;
    const int k = digits.exponent;
    char* p = out;
    if (k <= 0) {  // 0.000ddd
        const std::size_t zeros = std::size_t(-k);
        *p++ = '0';
        *p++ = '.';
        p += put_zeros(p, zeros);
        p += put_digits(p, digits, 0, n);
        p += put_zeros(p, missing_fraction_digits(zeros + n, min_fraction_digits));
    } else if (const auto whole = std::size_t(k); whole < n) {  // ddd.ddd
        p += put_digits(p, digits, 0, whole);
        *p++ = '.';
        p += put_digits(p, digits, whole, n);
        p += put_zeros(p, missing_fraction_digits(n - whole, min_fraction_digits));
    } else {  // ddd000, then .000 when fraction digits are asked for
        p += put_digits(p, digits, 0, n);
        p += put_zeros(p, whole - n);
        if (min_fraction_digits > 0) {
            *p++ = '.';
            p += put_zeros(p, min_fraction_digits);
        }
    }
    return std::size_t(p - out);
}

std::size_t put_scientific_notation(char* out, const DigitString& digits, MarkerCase marker,
                                    bool point_always) noexcept {
    const std::size_t n = digits.length;
    char* p = out;
    *p++ = digits.digits[0];
    if (n > 1 || point_always) *p++ = '.';
    p += put_digits(p, digits, 1, n);
    *p++ = marker == MarkerCase::upper ? 'E' : 'e';
    // The '-' of a non-negative exponent is overwritten by its first digit: no branch on the sign.
    const int e = digits.exponent - 1;
    *p = '-';
    p += e < 0 ? 1 : 0;
    p += put_exponent_digits(p, unsigned(e < 0 ? -e : e));
    return std::size_t(p - out);
}

}  // namespace pexora::detail
