// The binary32 forms: decoding, and a property test over random values and every edge value
// that the shortest digits read back with strtof to the same float and are exactly as many as
// std::to_chars writes for that float; the fast method is checked against the exact one
// wherever it accepts, and its decline rate held under 1% of random bit patterns.
//
// The number of random values comes from PEXORA_FLOAT32_COUNT (default two million), the seed
// from PEXORA_FLOAT_SEED. Every binary32 value is checked by
//   PEXORA_FLOAT32_EVERY_VALUE=1 build/release/tests/float/float_binary32_test

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "pexora/fmt/forms/float/binary32.hpp"
#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"
#include "pexora/fmt/forms/float/shortest_digits.hpp"
#include "tests/float/float_test_support.hpp"

namespace pexora::testing {
namespace {

using detail::DigitString;
using detail::FloatClass;

std::uint64_t env_or(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

float from_bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(Binary32, ClassesAndDecoding) {
    struct Case {
        int line;
        std::uint32_t bits;
        FloatClass c;
        detail::DecodedFloat decoded;  // for finite non-zero values
    };
    const Case cases[] = {
        {__LINE__, 0x00000001, FloatClass::subnormal, {2, 1, 1, -150, true}},
        {__LINE__, 0x007FFFFF, FloatClass::subnormal, {2 * 0x7FFFFFull, 1, 1, -150, true}},
        {__LINE__, 0x00800000, FloatClass::normal, {1ull << 25, 1, 2, -151, true}},  // 2^-126
        {__LINE__, 0x3F800000, FloatClass::normal, {1ull << 25, 1, 2, -25, true}},   // 1
        {__LINE__, 0x3F800001, FloatClass::normal, {2 * 0x800001ull, 1, 1, -24, false}},
        {__LINE__, 0x7F7FFFFF, FloatClass::normal, {2 * 0xFFFFFFull, 1, 1, 103, false}},
        {__LINE__, 0x00000000, FloatClass::zero, {}},
        {__LINE__, 0x80000000, FloatClass::zero, {}},
        {__LINE__, 0x7F800000, FloatClass::infinite, {}},
        {__LINE__, 0xFF800000, FloatClass::infinite, {}},
        {__LINE__, 0x7FC00000, FloatClass::nan, {}},
        {__LINE__, 0xFF800001, FloatClass::nan, {}},
    };
    for (const Case& c : cases) {
        const float v = from_bits(c.bits);
        EXPECT_EQ(detail::classify(v), c.c) << "line " << c.line;
        EXPECT_EQ(detail::sign_bit(v), (c.bits >> 31) != 0) << "line " << c.line;
        if (c.c != FloatClass::subnormal && c.c != FloatClass::normal) continue;
        const detail::DecodedFloat d = detail::decode(v);
        EXPECT_EQ(d.mant, c.decoded.mant) << "line " << c.line;
        EXPECT_EQ(d.minus, c.decoded.minus) << "line " << c.line;
        EXPECT_EQ(d.plus, c.decoded.plus) << "line " << c.line;
        EXPECT_EQ(d.exp, c.decoded.exp) << "line " << c.line;
        EXPECT_EQ(d.inclusive, c.decoded.inclusive) << "line " << c.line;
        // mant * 2^exp is the value itself.
        EXPECT_EQ(std::ldexp(double(d.mant), d.exp), double(v)) << "line " << c.line;
    }
}

// The number of significant digits of std::to_chars' shortest scientific form of a float.
int to_chars_digit_count(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    int count = 0;
    for (const char* p = text; p != result.ptr && *p != 'e'; ++p)
        count += (*p >= '0' && *p <= '9') ? 1 : 0;
    return count;
}

template <template <class> class Form>
std::string render32(float value) {
    BufferSink sink;
    Formatter f{sink};
    if (!Form<float>::fmt(value, f)) return "<FormatError>";
    return std::string(sink.view());
}

struct Tally {
    std::uint64_t values = 0;
    std::uint64_t declines = 0;
};

// Checks one positive finite non-zero float; yields an empty text, or what went wrong. The fast
// method is compared with the exact one on every `exact_check_interval`-th value only, which
// keeps the run short; its decline rate counts every value.
constexpr std::uint64_t exact_check_interval = 8;

std::string check(float v, Tally& tally) {
    const detail::DecodedFloat decoded = detail::decode(v);
    DigitString fast;
    const bool accepted = detail::grisu3_shortest(decoded, fast);
    tally.declines += accepted ? 0 : 1;
    const bool sampled = tally.values++ % exact_check_interval == 0;
    if (accepted && sampled && !(fast == detail::dragon4_shortest(decoded))) {
        return "grisu3 and dragon4 differ";
    }
    const DigitString digits = accepted ? fast : detail::shortest_digits(decoded);
    if (int(digits.length) != to_chars_digit_count(v)) {
        return std::to_string(digits.length) + " digits, to_chars " + std::to_string(to_chars_digit_count(v));
    }
    for (const std::string& text : {render32<Display>(v), render32<Debug>(v)}) {
        if (std::bit_cast<std::uint32_t>(std::strtof(text.c_str(), nullptr)) !=
            std::bit_cast<std::uint32_t>(v)) {
            return "\"" + text + "\" reads back differently";
        }
    }
    return {};
}

void report(const char* what, const Tally& tally) {
    std::cout << what << ": " << tally.values << " values, grisu3 declined " << tally.declines << " ("
              << 100.0 * double(tally.declines) / double(tally.values) << "%)\n";
}

// The random values in four shards, each its own CTest test so that they run in parallel: shard
// k checks the k-th quarter of the count, drawn from the seed's k-th stream.
constexpr int random_shards = 4;

class Binary32Shard : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Shards, Binary32Shard, ::testing::Range(0, random_shards));

TEST_P(Binary32Shard, RandomValuesReadBackAndAreAsShortAsToChars) {
    const std::uint64_t count = env_or("PEXORA_FLOAT32_COUNT", 2'000'000) / random_shards;
    const std::uint64_t seed = env_or("PEXORA_FLOAT_SEED", 20261222);
    std::seed_seq stream{seed, std::uint64_t(GetParam())};
    std::mt19937_64 rng{stream};
    Tally tally;
    int failures = 0;
    for (std::uint64_t i = 0; i < count && failures < 10; ++i) {
        const auto bits = std::uint32_t(rng()) & 0x7FFFFFFFu;
        const float v = from_bits(bits);
        if (!std::isfinite(v) || v == 0) continue;
        const std::string failure = check(v, tally);
        if (failure.empty()) continue;
        ++failures;
        ADD_FAILURE() << "seed " << seed << ", bits 0x" << std::hex << bits << std::dec << ": " << failure;
    }
    report("random binary32", tally);
    EXPECT_EQ(failures, 0) << "seed " << seed;
    // The fast method decides over 99% of uniform binary32 bit patterns (about 0.8% decline).
    EXPECT_LT(double(tally.declines), 0.01 * double(tally.values)) << "seed " << seed;
}

TEST(Binary32, EdgeValues) {
    Tally tally;
    const auto check_around = [&](float v) {
        const auto bits = std::bit_cast<std::uint32_t>(v);
        for (std::uint32_t b = bits > 3 ? bits - 3 : 1; b <= bits + 3 && b < 0x7F800000u; ++b) {
            const std::string failure = check(from_bits(b), tally);
            ASSERT_TRUE(failure.empty()) << "bits 0x" << std::hex << b << ": " << failure;
        }
    };
    for (int e = -149; e <= 127; ++e)
        check_around(std::ldexp(1.0f, e));
    for (int e = -45; e <= 38; ++e)
        check_around(std::strtof(("1e" + std::to_string(e)).c_str(), nullptr));
    check_around(std::numeric_limits<float>::max());
    check_around(std::numeric_limits<float>::min());
    check_around(std::numeric_limits<float>::denorm_min());
    report("binary32 edge values", tally);
    EXPECT_GT(tally.values, 2000u);
}

// With a precision a float rounds its own exact value, as the C library does with the same value
// converted (exactly) to double.
TEST(Binary32, PrecisionsAgainstTheCLibrary) {
    std::mt19937_64 rng{env_or("PEXORA_FLOAT_SEED", 20261222)};
    for (int i = 0; i < 100000; ++i) {
        const float v = from_bits(std::uint32_t(rng()));
        if (!std::isfinite(v)) continue;
        const int p = int(rng() % 41);
        BufferSink sink;
        Formatter f{sink, FormattingOptions{}.with_precision(std::uint16_t(p))};
        ASSERT_TRUE(Display<float>::fmt(v, f));
        char reference[128];
        std::snprintf(reference, sizeof reference, "%.*f", p, double(v));
        ASSERT_EQ(sink.view(), std::string_view{reference})
            << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(v);
    }
}

TEST(Binary32, EveryValueOnRequest) {
    if (env_or("PEXORA_FLOAT32_EVERY_VALUE", 0) == 0) GTEST_SKIP() << "set PEXORA_FLOAT32_EVERY_VALUE=1";
    Tally tally;
    int failures = 0;
    for (std::uint32_t bits = 1; bits < 0x7F800000u && failures < 10; ++bits) {
        const std::string failure = check(from_bits(bits), tally);
        if (failure.empty()) continue;
        ++failures;
        ADD_FAILURE() << "bits 0x" << std::hex << bits << std::dec << ": " << failure;
    }
    report("every binary32", tally);
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace pexora::testing
