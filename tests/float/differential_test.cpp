// Differential test of the shortest digits and the forms built on them, over several families
// of values: the exact method alone, the fast method where it accepts, the dispatcher, the
// standard library's shortest scientific form, and reading the forms' text back.
//
// The number of values comes from PEXORA_FLOAT_DIFFERENTIAL_COUNT (default: a million, a few
// seconds even under the sanitizers), the seed from PEXORA_FLOAT_SEED. The long run is
//   PEXORA_FLOAT_DIFFERENTIAL_COUNT=1000000000 build/release/tests/float/float_differential_test

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"
#include "pexora/fmt/forms/float/shortest_digits.hpp"
#include "tests/float/float_test_support.hpp"

namespace pexora::testing {
namespace {

using detail::DigitString;

constexpr std::uint64_t default_count = 1'000'000;

std::uint64_t env_or(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

double from_bits(std::uint64_t bits) { return std::bit_cast<double>(bits); }
std::uint64_t bits_of(double v) { return std::bit_cast<std::uint64_t>(v); }

// Moves v by `steps` units in the last place (v positive, the result finite and non-zero).
double step_ulps(double v, std::int64_t steps) { return from_bits(bits_of(v) + std::uint64_t(steps)); }

// ---- the families ----

double uniform_bits(std::mt19937_64& rng) {
    for (;;) {
        const double v = from_bits(rng());
        if (std::isfinite(v) && v != 0) return v;
    }
}

// m * 10^e with m of 1 to 9 digits, read by strtod as a program's literal would be.
double short_decimal(std::mt19937_64& rng) {
    const int digits = 1 + int(rng() % 9);
    const std::uint64_t m = 1 + rng() % std::uint64_t(std::pow(10.0, digits));
    const int e = int(rng() % 80) - 40;
    const std::string text = std::to_string(m) + "e" + std::to_string(e);
    return std::strtod(text.c_str(), nullptr);
}

double subnormal(std::mt19937_64& rng) {
    const std::uint64_t fraction = rng() & detail::binary64_fraction_mask;
    return from_bits(fraction == 0 ? 1 : fraction);
}

// 2^e or the binary64 nearest 10^e, moved by up to 8 units in the last place.
double power_neighbour(std::mt19937_64& rng) {
    double power = 0;
    if (rng() % 2 == 0) {
        power = std::ldexp(1.0, int(rng() % 2098) - 1074);
    } else {
        const std::string text = "1e" + std::to_string(int(rng() % 632) - 323);
        power = std::strtod(text.c_str(), nullptr);
    }
    const auto steps = std::int64_t(rng() % 17) - 8;
    const double v = step_ulps(power, steps);
    return std::isfinite(v) && v > 0 ? v : power;
}

// Near the debug form's switch to scientific notation: 1e16 and 1e-4, up to 2^20 units in the
// last place away, or anywhere within a factor of 10 of them.
double threshold_neighbour(std::mt19937_64& rng) {
    const double threshold = rng() % 2 == 0 ? 1e16 : 1e-4;
    if (rng() % 2 == 0) return step_ulps(threshold, std::int64_t(rng() % (1u << 21)) - (1 << 20));
    std::uniform_real_distribution<double> factor{0.1, 10.0};
    return threshold * factor(rng);
}

struct Family {
    const char* name;
    double (*draw)(std::mt19937_64&);
    unsigned share;  // in percent of the values
};

const Family families[] = {
    {"uniform bit patterns", uniform_bits, 40},
    {"short decimals", short_decimal, 25},
    {"subnormals", subnormal, 10},
    {"powers of two and ten and their neighbours", power_neighbour, 10},
    {"the debug form's thresholds", threshold_neighbour, 15},
};

// ---- the checks ----

struct Tally {
    std::uint64_t values = 0;
    std::uint64_t declines = 0;
    std::uint64_t ties = 0;
};

std::string describe(const DigitString& d) {
    return "0." + std::string(d.view()) + "e" + std::to_string(d.exponent);
}

// Checks one value; yields an empty text, or what went wrong.
std::string check(double v, Tally& tally) {
    ++tally.values;
    const detail::DecodedFloat decoded = detail::decode(v);
    const DigitString exact = detail::dragon4_shortest(decoded);
    if (DigitString fast; detail::grisu3_shortest(decoded, fast)) {
        if (!(fast == exact)) return "grisu3 " + describe(fast) + " but dragon4 " + describe(exact);
    } else {
        ++tally.declines;
    }
    if (!(detail::shortest_digits(decoded) == exact)) return "the dispatcher differs from dragon4";
    const DigitString reference = to_chars_digits(v);
    if (reference.length != exact.length) {
        return "digit count " + describe(exact) + " but to_chars " + describe(reference);
    }
    if (!(reference == exact)) {
        const bool larger_of_tie = reference.exponent == exact.exponent &&
                                   digits_value(exact.view()) == digits_value(reference.view()) + 1 &&
                                   is_exact_tie(decoded, exact);
        if (!larger_of_tie) return "digits " + describe(exact) + " but to_chars " + describe(reference);
        ++tally.ties;
    }
    for (const std::string& text : {render_form<Display>(v), render_form<Debug>(v)}) {
        if (bits_of(read_back(text.c_str())) != bits_of(v)) return "\"" + text + "\" reads back differently";
    }
    return {};
}

// One test per family, so that CTest runs them in parallel; each family's values are drawn from
// its own stream of the seed, as they would be in one test.
class FloatDifferentialFamily : public ::testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(Families, FloatDifferentialFamily,
                         ::testing::Range(std::size_t{0}, std::size(families)));

TEST_P(FloatDifferentialFamily, AgreesWithExactMethodAndStandardLibrary) {
    const Family& family = families[GetParam()];
    const std::uint64_t count = env_or("PEXORA_FLOAT_DIFFERENTIAL_COUNT", default_count);
    const std::uint64_t seed = env_or("PEXORA_FLOAT_SEED", 20261222);
    std::uint64_t failures = 0;
    std::mt19937_64 rng{seed + family.share};
    Tally tally;
    const std::uint64_t n = count * family.share / 100;
    for (std::uint64_t i = 0; i < n && failures < 10; ++i) {
        const double v = family.draw(rng);
        const std::string failure = check(v, tally);
        if (failure.empty()) continue;
        ++failures;
        ADD_FAILURE() << family.name << ", seed " << seed << ", value " << i << " (bits 0x" << std::hex
                      << bits_of(v) << std::dec << ", " << render_form<Debug>(v) << "): " << failure;
    }
    std::cout << family.name << ": " << tally.values << " values, grisu3 declined " << tally.declines << " ("
              << 100.0 * double(tally.declines) / double(tally.values) << "%), exact ties " << tally.ties
              << ", seed " << seed << "\n";
    EXPECT_EQ(tally.values, n);
    EXPECT_EQ(failures, 0u) << family.name << ", seed " << seed;
}

// The fast method is only worth having if it rarely declines: on uniform bit patterns (every
// finite non-zero one equally likely, so all exponents alike) it must decide over 99% of values.
// A change that made it decline far more often would still give right digits through the exact
// method, and only this check would notice.
TEST(FloatDifferential, FastMethodDeclinesUnderOnePercentOfUniformBitPatterns) {
    constexpr std::uint64_t seed = 20261222;
    constexpr std::uint64_t patterns = 200'000;
    std::mt19937_64 rng{seed};
    std::uint64_t tried = 0, declined = 0;
    for (std::uint64_t i = 0; i < patterns; ++i) {
        const double v = std::bit_cast<double>(rng());
        if (!std::isfinite(v) || v == 0) continue;
        ++tried;
        DigitString digits;
        declined += detail::grisu3_shortest(detail::decode(v), digits) ? 0u : 1u;
    }
    const double rate = double(declined) / double(tried);
    std::cout << "grisu3 declined " << declined << " of " << tried << " (" << 100.0 * rate << "%), seed "
              << seed << "\n";
    EXPECT_GT(tried, patterns * 99 / 100);
    EXPECT_LT(rate, 0.01) << "seed " << seed;
}

TEST(FloatDifferential, EveryPowerOfTwoAndTenWithNeighbours) {
    Tally tally;
    auto check_around = [&](double power) {
        for (std::int64_t steps = -3; steps <= 3; ++steps) {
            const double v = step_ulps(power, steps);
            if (!std::isfinite(v) || v <= 0) continue;
            const std::string failure = check(v, tally);
            ASSERT_TRUE(failure.empty()) << render_form<Debug>(v) << ": " << failure;
        }
    };
    for (int e = -1074; e <= 1023; ++e)
        check_around(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; ++e)
        check_around(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
    check_around(std::numeric_limits<double>::max());
    EXPECT_GT(tally.values, 14000u);
}

}  // namespace
}  // namespace pexora::testing
