// Property test of the forms with a precision: for random binary64 values and precisions 0 to
// 40, the fixed form `{:.p}` and the scientific form `{:.pe}` equal the C library's "%.*f" and
// "%.*e" (which round the exact binary value, ties to even), and whenever they carry 17
// significant digits or more they read back with strtod to the value itself.
//
// The number of values comes from PEXORA_FLOAT_PRECISION_COUNT (default 100000), the seed from
// PEXORA_FLOAT_SEED.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "pexora/fmt/forms/float/fixed_integer_digits.hpp"
#include "pexora/fmt/forms/float/precise_notation.hpp"
#include "tests/float/float_test_support.hpp"

namespace pexora::testing {
namespace {

constexpr std::uint64_t default_count = 100'000;
constexpr int largest_precision = 40;

std::uint64_t env_or(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

template <template <class> class Form>
std::string render_with_precision(double value, int precision) {
    BufferSink sink;
    Formatter f{sink, FormattingOptions{}.with_precision(std::uint16_t(precision))};
    if (!Form<double>::fmt(value, f)) return "<FormatError>";
    return std::string(sink.view());
}

// "%.*e" without the exponent's "+" and leading zeros, as the `e` form writes it.
std::string c_scientific(double value, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    std::string s = text;
    const std::size_t e = s.find('e');
    std::size_t digits = e + 2;
    while (digits + 1 < s.size() && s[digits] == '0')
        ++digits;
    return s.substr(0, e + 1) + (s[e + 1] == '-' ? "-" : "") + s.substr(digits);
}

// The fixed form of a value of magnitude below 1e309 with 40 fraction digits: 351 characters.
std::string c_fixed(double value, int precision) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", precision, value);
    return text;
}

// Uniform bit patterns reach every magnitude; most lie far from 1, where a precision of 0 to
// 40 is all zeros or all integer digits, so half the values have a magnitude near 1 instead.
double draw(std::mt19937_64& rng) {
    for (;;) {
        double v = std::bit_cast<double>(rng());
        int exponent = 0;
        if (rng() % 2 == 0) v = std::ldexp(std::frexp(v, &exponent), int(rng() % 160) - 80);
        if (std::isfinite(v)) return v;
    }
}

// The number of significant digits a fixed text carries (its digits after leading zeros).
int significant_digits(const std::string& text) {
    int count = 0;
    bool started = false;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        started = started || c != '0';
        count += started ? 1 : 0;
    }
    return count;
}

TEST(FloatPrecisionProperty, FixedAndScientificFormsEqualTheCLibrary) {
    const std::uint64_t count = env_or("PEXORA_FLOAT_PRECISION_COUNT", default_count);
    const std::uint64_t seed = env_or("PEXORA_FLOAT_SEED", 20261222);
    std::mt19937_64 rng{seed};
    int failures = 0;
    for (std::uint64_t i = 0; i < count && failures < 10; ++i) {
        const double v = draw(rng);
        const int p = int(rng() % (largest_precision + 1));
        const std::string fixed = render_with_precision<Display>(v, p);
        const std::string scientific = render_with_precision<Exponent>(v, p);
        const auto fail = [&](const std::string& what) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", value " << i << " (" << c_scientific(v, 17)
                          << ") at precision " << p << ": " << what;
        };
        if (fixed != c_fixed(v, p)) fail("fixed " + fixed + " but %f " + c_fixed(v, p));
        if (scientific != c_scientific(v, p))
            fail("scientific " + scientific + " but %e " + c_scientific(v, p));
        if (significant_digits(fixed) >= 17 && std::strtod(fixed.c_str(), nullptr) != v)
            fail(fixed + " reads back differently");
        if (p >= 16 && std::strtod(scientific.c_str(), nullptr) != v)
            fail(scientific + " reads back differently");
    }
    std::cout << count << " values, seed " << seed << "\n";
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

std::string render_fixed(double value, int precision, bool exact_only) {
    BufferSink sink;
    Formatter f{sink, FormattingOptions{}.with_precision(std::uint16_t(precision))};
    const detail::DecodedFloat d = detail::decode(value);
    const detail::ExactValue exact{d.mant, d.exp};
    const auto p = std::uint16_t(precision);
    const Result r =
        exact_only ? detail::write_fixed_exact(f, "", exact, p) : detail::write_fixed(f, "", exact, p);
    return r ? std::string(sink.view()) : "<FormatError>";
}

// The 128-bit method against Dragon4 alone, on both sides of where it declines: precisions 0 to
// 23 (it takes up to 19) and binary exponents from -220 to 160 (it needs the scaled value below
// 2^128 and shifts below 128 bits).
TEST(FloatPrecisionProperty, FastFixedMethodAgreesWithDragon4) {
    const std::uint64_t count = env_or("PEXORA_FLOAT_PRECISION_COUNT", default_count);
    const std::uint64_t seed = env_or("PEXORA_FLOAT_SEED", 20261222);
    std::mt19937_64 rng{seed + 1};
    std::uint64_t accepted = 0;
    int failures = 0;
    for (std::uint64_t i = 0; i < count && failures < 10; ++i) {
        const double v = std::ldexp(1.0 + double(rng() >> 12) * 0x1p-52, int(rng() % 381) - 220);
        const int p = int(rng() % 24);
        const detail::DecodedFloat d = detail::decode(v);
        detail::ScaledIntegerDigits digits;
        accepted += detail::fixed_integer_digits(d.mant, d.exp, std::uint16_t(p), digits) ? 1U : 0U;
        const std::string fast = render_fixed(v, p, false), exact = render_fixed(v, p, true);
        if (fast == exact) continue;
        ++failures;
        ADD_FAILURE() << "seed " << seed << ", " << c_scientific(v, 17) << " at " << p << ": " << fast
                      << " but " << exact;
    }
    std::cout << "the 128-bit method took " << 100.0 * double(accepted) / double(count) << "% of " << count
              << " values\n";
    EXPECT_EQ(failures, 0) << "seed " << seed;
    EXPECT_GT(accepted, count / 10) << "the draw reaches the fast method";
    EXPECT_LT(accepted, count - count / 10) << "the draw reaches the fallback";
}

TEST(FloatPrecisionProperty, FastFixedMethodLimits) {
    detail::ScaledIntegerDigits digits;
    // mant 2^54 (a power of two) times 10^19 (64 bits wide) is 118 bits: shifts left up to 10 fit.
    const std::uint64_t power = std::uint64_t{1} << 54;
    EXPECT_TRUE(detail::fixed_integer_digits(power, 10, 19, digits));
    EXPECT_EQ(digits.view(), "18446744073709551616" + std::string(19, '0'));  // 2^64 * 10^19
    EXPECT_FALSE(detail::fixed_integer_digits(power, 11, 19, digits));
    EXPECT_FALSE(detail::fixed_integer_digits(3, 0, 20, digits));
    EXPECT_TRUE(detail::fixed_integer_digits(3, 0, 19, digits));
    EXPECT_EQ(digits.view(), "3" + std::string(19, '0'));
    // Shifts right of 127 bits are exact; of 128, only a scaled value below 2^127 is (it rounds to 0).
    EXPECT_TRUE(detail::fixed_integer_digits(power, -127, 19, digits));
    EXPECT_EQ(digits.view(), "0");  // 2^54 * 10^19 / 2^127 is about 0.001
    EXPECT_TRUE(detail::fixed_integer_digits(power, -128, 19, digits));
    EXPECT_EQ(digits.view(), "0");
    EXPECT_FALSE(detail::fixed_integer_digits(~std::uint64_t{0}, -128, 19, digits));
    // Ties go to even.
    EXPECT_TRUE(detail::fixed_integer_digits(std::uint64_t{1} << 63, -64, 0, digits));
    EXPECT_EQ(digits.view(), "0");  // 2^63 / 2^64 = 0.5 rounds to even 0
    EXPECT_TRUE(detail::fixed_integer_digits(3, -1, 0, digits));
    EXPECT_EQ(digits.view(), "2");  // 1.5 rounds to even 2
}

}  // namespace
}  // namespace pexora::testing
