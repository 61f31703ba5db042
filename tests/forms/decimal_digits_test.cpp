// The digit count and the eight-digit blocks behind every decimal integer form, at the edges
// where the count changes and across every block value's digit positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

#include "pexora/fmt/forms/integer/decimal_digits.hpp"

namespace pexora::detail {
namespace {

std::size_t reference_count(std::uint64_t value) {
    char text[24];
    return std::size_t(std::to_chars(text, text + sizeof text, value).ptr - text);
}

// The count changes at powers of ten and its first guess at powers of two: both sides of each.
TEST(DecimalDigitCount, BothSidesOfEveryPowerOfTenAndOfTwo) {
    for (std::size_t k = 0; k < powers_of_ten.size(); ++k) {
        for (std::uint64_t value : {powers_of_ten[k] - 1, powers_of_ten[k], powers_of_ten[k] + 1}) {
            EXPECT_EQ(decimal_digit_count(value), reference_count(value)) << value;
        }
    }
    for (unsigned bit = 0; bit < 64; ++bit) {
        const std::uint64_t power = std::uint64_t{1} << bit;
        for (std::uint64_t value : {power - 1, power, power + 1, ~std::uint64_t{0} >> bit}) {
            EXPECT_EQ(decimal_digit_count(value), reference_count(value)) << value;
        }
    }
}

std::string_view digits_of(std::uint32_t block, char (&out)[8]) {
    put_eight_digits(out, block);
    return {out, 8};
}

// The fixed-point blocks are exact wherever the rounding error comes closest to a carry: just
// below each multiple of 10^k, and at the top of the range.
TEST(EightDigitBlocks, ValuesJustBelowAndAtEveryPowerStep) {
    char out[8];
    EXPECT_EQ(digits_of(0, out), "00000000");
    EXPECT_EQ(digits_of(99999999, out), "99999999");
    EXPECT_EQ(digits_of(10000000, out), "10000000");
    EXPECT_EQ(digits_of(1999999, out), "01999999");
    EXPECT_EQ(digits_of(99000099, out), "99000099");
    std::mt19937 rng{20261222};
    for (int i = 0; i < 200000; ++i) {
        const auto block = std::uint32_t(rng() % 100000000);
        char expected[9];
        std::snprintf(expected, sizeof expected, "%08u", unsigned(block));
        ASSERT_EQ(digits_of(block, out), std::string_view(expected, 8)) << "seed 20261222, draw " << i;
    }
}

// Writes forward: the digits from the first byte on, against to_chars, and nothing past the
// digit positions of the width (the guard byte after them stays as it was), for every value
// below 10^5 and both sides of every power of ten in both widths.
template <class U>
void expect_forward_digits(U value) {
    char out[max_decimal_digits<U> + 1];
    std::fill(std::begin(out), std::end(out), '#');
    const std::size_t count = put_decimal(out, value);
    char expected[24];
    const auto length =
        std::size_t(std::to_chars(expected, expected + sizeof expected, value).ptr - expected);
    ASSERT_EQ(std::string_view(out, count), std::string_view(expected, length)) << value;
    ASSERT_EQ(out[max_decimal_digits<U>], '#') << value;
}

TEST(ForwardDecimal, EveryShortValueAndEveryPowerStep) {
    for (std::uint32_t value = 0; value < 100000; ++value)
        expect_forward_digits(value);
    for (const std::uint64_t power : powers_of_ten) {
        for (const std::uint64_t value : {power - 1, power, power + 1}) {
            if (value <= ~std::uint32_t{0}) expect_forward_digits(std::uint32_t(value));
            expect_forward_digits(value);
        }
    }
    expect_forward_digits(~std::uint32_t{0});
    expect_forward_digits(~std::uint64_t{0});
}

// Longer values go in place in blocks whose split depends on the digit count: random values of
// every bit width, so that every count from 5 to 20 digits is met many times.
TEST(ForwardDecimal, RandomValuesOfEveryWidth) {
    std::mt19937_64 rng{20261222};
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t value = rng() >> (rng() % 64);
        SCOPED_TRACE(::testing::Message() << "seed 20261222, draw " << i);
        if (value <= ~std::uint32_t{0}) expect_forward_digits(std::uint32_t(value));
        expect_forward_digits(value);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace pexora::detail
