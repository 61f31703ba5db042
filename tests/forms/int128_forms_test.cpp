// `__int128` and `unsigned __int128` in every integer form, against texts made independently:
// printf of the two 64-bit halves for decimal and hexadecimal, a bit-by-bit conversion for the
// octal and binary digits.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::check;
using form_tests::show;

// The __extension__ keyword keeps GCC and Clang from warning about the non-standard type in
// pedantic builds.
__extension__ typedef __int128 I128;
__extension__ typedef unsigned __int128 U128;

// The high half is widened before the shift, since shifting a 64-bit value by 64 is undefined.
constexpr U128 u128(std::uint64_t high, std::uint64_t low) { return (U128(high) << 64) | low; }
constexpr U128 u128_max = ~U128{0};
constexpr I128 i128_max = I128(u128_max >> 1);
// Built from the maximum because the magnitude of the minimum, 2^127, does not fit in the signed
// type.
constexpr I128 i128_min = -i128_max - 1;

// Formats with one conversion leave b unused, and printf ignores surplus arguments. The longest
// text asked for here is 32 hexadecimal digits, well within the buffer.
std::string printf_text(const char* format, unsigned long long a, unsigned long long b = 0) {
    char text[80];
    const int n = std::snprintf(text, sizeof text, format, a, b);
    return std::string(text, std::size_t(n));
}

// Decimal: the value in blocks of 10^19, each below 2^64 and printed by printf.
std::string reference_decimal(U128 value) {
    // The largest power of ten that fits in 64 bits, so each remainder can be printed as an
    // unsigned long long.
    constexpr std::uint64_t block = 10000000000000000000u;
    if (value < block) return printf_text("%llu", static_cast<unsigned long long>(value));
    // Lower blocks are padded to 19 digits so that zeros inside the number survive: 10^19 becomes
    // "1" followed by nineteen zeros. The maximum has 39 digits and splits into 1 + 19 + 19.
    return reference_decimal(value / block) +
           printf_text("%019llu", static_cast<unsigned long long>(value % block));
}

std::string reference_hex(U128 value, bool upper) {
    const auto high = static_cast<unsigned long long>(value >> 64);
    const auto low = static_cast<unsigned long long>(value);
    // Without this case small values would start with a needless "0". With a high half, the low
    // one is padded to 16 digits, so 2^64 gives "1" and sixteen zeros.
    if (high == 0) return printf_text(upper ? "%llX" : "%llx", low);
    return printf_text(upper ? "%llX%016llX" : "%llx%016llx", high, low);
}

// Octal and binary: one digit per group of bits, from the lowest.
std::string reference_bits(U128 value, unsigned bits) {
    std::string digits;
    // The body runs once even for zero, which gives "0" and not an empty text. With 3 bits, the
    // value 8 yields digit 0 and then 1 in front of it, "10".
    do {
        digits.insert(digits.begin(), char('0' + unsigned(value & ((U128{1} << bits) - 1))));
        value >>= bits;
    } while (value != 0);
    return digits;
}

// Subtracting in the unsigned type avoids signed overflow: the minimum maps to 2^127.
U128 magnitude(I128 value) { return value < 0 ? U128{0} - U128(value) : U128(value); }

void check_every_form(I128 value) {
    const U128 m = magnitude(value);
    const std::string sign = value < 0 ? "-" : "";
    SCOPED_TRACE(sign + reference_decimal(m));
    EXPECT_EQ(show("{}"_fmt, value), sign + reference_decimal(m));
    EXPECT_EQ(show("{:d}"_fmt, value), sign + reference_decimal(m));
    EXPECT_EQ(show("{:?}"_fmt, value), sign + reference_decimal(m));
    EXPECT_EQ(show("{:x}"_fmt, value), sign + reference_hex(m, false));
    // The prefix stands after the sign and follows the case of the letter here, while the debug
    // form on the next line is given no # and has no prefix.
    EXPECT_EQ(show("{:#X}"_fmt, value), sign + "0X" + reference_hex(m, true));
    EXPECT_EQ(show("{:X?}"_fmt, value), sign + reference_hex(m, true));
    EXPECT_EQ(show("{:o}"_fmt, value), sign + reference_bits(m, 3));
    EXPECT_EQ(show("{:b}"_fmt, value), sign + reference_bits(m, 1));
    EXPECT_EQ(show("{:#B}"_fmt, value), sign + "0B" + reference_bits(m, 1));
    const std::string plus = value < 0 ? "-" : "+";
    const std::string digits = reference_decimal(m);
    // Width 45 is one sign and 44 positions for zeros and digits. A 128-bit magnitude has at most
    // 39 digits, so the subtraction cannot wrap.
    EXPECT_EQ(show("{:+045}"_fmt, value), plus + std::string(44 - digits.size(), '0') + digits);
    // Here the sign counts towards the 44, and the fill goes on the right.
    EXPECT_EQ(show("{:*<44}"_fmt, value), sign + digits + std::string(44 - digits.size() - sign.size(), '*'));
}

TEST(Int128Forms, EdgeValuesInEveryForm) {
    for (const I128 value :
         {I128{0}, I128{1}, I128{-1}, I128{9}, I128{10}, I128{-10000}, i128_max, i128_min,
          I128(u128(0, ~std::uint64_t{0})), I128(u128(1, 0)), -I128(u128(1, 0)),
          // 10^38, 10^19 and their neighbours, where the blocks of digits split
          I128(u128(0x4b3b4ca85a86c47a, 0x098a224000000000)),
          I128(u128(0x4b3b4ca85a86c47a, 0x098a224000000000)) - 1,
          I128(u128(0x4b3b4ca85a86c47a, 0x098a224000000000)) + 1, I128{10000000000000000000u},
          I128{9999999999999999999u}, I128{10000000000000000000u} * 10000000000000000000u - 1}) {
        check_every_form(value);
    }
}

TEST(Int128Forms, RandomValuesInEveryForm) {
    std::mt19937_64 random{20261222};
    for (int i = 0; i < 2000; ++i) {
        // The order in which the two arguments are evaluated is unspecified, so compilers may swap
        // the halves even though the seed is fixed.
        const U128 bits = u128(random(), random());
        // Every length of magnitude, from one bit to all of them.
        check_every_form(I128(bits >> (random() % 128)));
        // Shifting by at least 1 clears the top bit, so the value is not negative as an I128 and
        // negating it cannot overflow.
        check_every_form(-I128(bits >> (random() % 127 + 1)));  // a shift of 1 to 127
    }
}

// Texts written out in full, independent of the reference functions above. In octal, 128 bits are
// 42 groups of three and two bits left over, so the maximum is the prefix 0, a 3 and 42 sevens.
TEST(Int128Forms, UnsignedAndTheTextsThatMatter) {
    check({
        {__LINE__, show("{}"_fmt, u128_max), "340282366920938463463374607431768211455"},
        {__LINE__, show("{}"_fmt, i128_min), "-170141183460469231731687303715884105728"},
        {__LINE__, show("{}"_fmt, i128_max), "170141183460469231731687303715884105727"},
        {__LINE__, show("{:x}"_fmt, u128_max), "ffffffffffffffffffffffffffffffff"},
        {__LINE__, show("{:#o}"_fmt, u128_max), "03777777777777777777777777777777777777777777"},
        {__LINE__, show("{:#o} {:#x}"_fmt, U128{0}, U128{0}), "0 0x0"},
        {__LINE__, show("{:#x?}"_fmt, U128{255}), "0xff"},
        {__LINE__, show("[{:^9}]"_fmt, I128{-42}), "[   -42   ]"},
        {__LINE__, show("{:#010x}"_fmt, U128{255}), "0x000000ff"},
        {__LINE__, show("{}"_fmt, u128(1, 0)), "18446744073709551616"},
    });
    // Checks the reference function against the same value as the first row, whose text is spelled
    // out.
    EXPECT_EQ(show("{}"_fmt, u128_max), reference_decimal(u128_max));
    // The plain display form declares which options it takes: precision is not among them, nor is
    // the alternate flag.
    static_assert(!Display<U128>::honoured_options.contains(Option::precision));
    static_assert(!Display<I128>::honoured_options.contains(Option::alternate));
}

}  // namespace
}  // namespace pexora
