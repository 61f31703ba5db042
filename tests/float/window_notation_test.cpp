// The shortest float forms write their text in one piece when the sink's window has room, and
// through their part lists otherwise. Both ways must give the same bytes, and the one-piece way
// must leave every byte of a caller's buffer past the text as it was.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora::testing {
namespace {

using namespace pexora::literals;

constexpr char untouched = '#';

// The windowless text, then format_to into buffers that hold the text exactly (the window is
// never strictly larger, so the part lists run), with a byte to spare, and with more room.
// Yields an empty text, or what went wrong.
std::string compare_through_windows(const Arguments& message) {
    RecordingSink windowless;
    if (!write(windowless, message)) return "the windowless rendering failed";
    const std::string expected = windowless.text();
    for (const std::size_t size :
         {expected.size(), expected.size() + 1, expected.size() + 40, expected.size() + 4096}) {
        std::vector<char> bytes(size + 16, untouched);
        const FormatToResult into = format_to(std::span<char>{bytes.data(), size}, message);
        const std::string got(bytes.data(), into.size);
        if (!into.result || got != expected) {
            return "buffer of " + std::to_string(size) + ": \"" + got + "\", expected \"" + expected + "\"";
        }
        for (std::size_t i = into.size; i < bytes.size(); ++i) {
            if (bytes[i] != untouched)
                return "buffer of " + std::to_string(size) + ": byte " + std::to_string(i) + " touched";
        }
        if (format(message) != expected) return "format gave \"" + format(message) + "\"";
    }
    return {};
}

template <class T>
std::string compare_shortest_forms(T v) {
    for (const std::string& failure : {compare_through_windows(format_args("{}"_fmt, v)),
                                       compare_through_windows(format_args("{:?}"_fmt, v)),
                                       compare_through_windows(format_args("{:e}"_fmt, v)),
                                       compare_through_windows(format_args("{:E}"_fmt, v)),
                                       compare_through_windows(format_args("{:#e}"_fmt, v)),
                                       compare_through_windows(format_args("{:#E}"_fmt, v))}) {
        if (!failure.empty()) return failure;
    }
    return {};
}

template <class T, class Bits>
void expect_random_patterns_agree(std::uint64_t count) {
    constexpr std::uint64_t seed = 20261222;
    std::mt19937_64 rng{seed};
    int failures = 0;
    for (std::uint64_t i = 0; i < count && failures < 10; ++i) {
        const auto bits = static_cast<Bits>(rng());
        const T v = std::bit_cast<T>(bits);
        if (const std::string failure = compare_shortest_forms(v); !failure.empty()) {
            ADD_FAILURE() << "seed " << seed << ", bits 0x" << std::hex << std::uint64_t{bits} << std::dec
                          << ": " << failure;
            ++failures;
        }
    }
}

TEST(WindowNotation, RandomDoublesAgreeWithThePartLists) {
    expect_random_patterns_agree<double, std::uint64_t>(20'000);
}

TEST(WindowNotation, RandomFloatsAgreeWithThePartLists) {
    expect_random_patterns_agree<float, std::uint32_t>(20'000);
}

// Each branch of both notations: a point inside, before and after the digits, zero runs shorter
// and longer than a block, one digit and seventeen, exponents of one to three digits either side.
TEST(WindowNotation, EdgeValuesAgreeWithThePartLists) {
    const double values[] = {1.0,
                             -1.0,
                             1.5,
                             0.1,
                             0.30000000000000004,
                             123000.0,
                             1e15,
                             1e16,
                             1e17,
                             1e22,
                             1e23,
                             9999999999999998.0,
                             0.0001,
                             0.00009,
                             1.5e-5,
                             1e-7,
                             1e-16,
                             1e-17,
                             1e-20,
                             1e100,
                             1e-100,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (const double v : values) {
        EXPECT_EQ(compare_shortest_forms(v), "") << v;
    }
}

TEST(WindowNotation, ExtendedValuesAgreeWithThePartLists) {
    std::mt19937_64 rng{20261222};
    std::uniform_int_distribution<int> exponent{-16400, 16300};
    for (int i = 0; i < 300; ++i) {
        const long double v = std::ldexp(static_cast<long double>(rng()) / 0x1p64L, exponent(rng));
        for (const std::string& failure : {compare_through_windows(format_args("{}"_fmt, v)),
                                           compare_through_windows(format_args("{:?}"_fmt, v))}) {
            EXPECT_EQ(failure, "") << "value " << i;
        }
    }
    EXPECT_EQ(compare_through_windows(format_args("{:?}"_fmt, std::numeric_limits<long double>::max())), "");
    EXPECT_EQ(
        compare_through_windows(format_args("{:?}"_fmt, std::numeric_limits<long double>::denorm_min())), "");
}

}  // namespace
}  // namespace pexora::testing
