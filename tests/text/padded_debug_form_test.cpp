// The sink calls of the text debug form under a width or a precision: the fill in runs around
// the same calls as without options, and a clean stop at a failing call.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;
using Calls = std::vector<std::string>;

Calls debug_calls(std::string_view text, FormattingOptions options, std::size_t fail_at = 0,
                  Result* result = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink, options};
    const Result r = Debug<std::string_view>::fmt(text, f);
    if (result) *result = r;
    return sink.calls;
}

const FormattingOptions defaults{};

TEST(PaddedTextDebugForm, FillRunsGoAroundTheUnpaddedCalls) {
    const Calls plain = debug_calls("a\nb", defaults);
    ASSERT_EQ(plain, (Calls{"char:\"", "a", "\\n", "b", "char:\""}));

    Calls right = plain;
    right.insert(right.begin(), "  ");
    EXPECT_EQ(debug_calls("a\nb", defaults.with_width(8).with_align(Alignment::right)), right);

    Calls left = plain;
    left.push_back("  ");
    EXPECT_EQ(debug_calls("a\nb", defaults.with_width(8)), left);

    EXPECT_EQ(debug_calls("x", defaults.with_width(9).with_align(Alignment::center)),
              (Calls{"   ", "char:\"", "x", "char:\"", "   "}));
    EXPECT_EQ(debug_calls("", defaults.with_width(5).with_fill(U'\u2192')),
              (Calls{"char:\"", "", "char:\"", "\u2192\u2192\u2192"}));
}

TEST(PaddedTextDebugForm, AWidthTheOutputFillsAddsNoCall) {
    const Calls plain = debug_calls("a\tb\u00e9", defaults);
    EXPECT_EQ(debug_calls("a\tb\u00e9", defaults.with_width(7)), plain);
    EXPECT_EQ(debug_calls("a\tb\u00e9", defaults.with_width(3).with_align(Alignment::center)), plain);
}

TEST(PaddedTextDebugForm, LongFillLeavesInChunks) {
    // 37 fill characters: runs of 16, 16 and 5.
    EXPECT_EQ(
        debug_calls("x", defaults.with_width(40).with_align(Alignment::right)),
        (Calls{std::string(16, ' '), std::string(16, ' '), std::string(5, ' '), "char:\"", "x", "char:\""}));
}

TEST(PaddedTextDebugForm, PrecisionAloneKeepsTheUnpaddedCallsOfThePrefix) {
    EXPECT_EQ(debug_calls("a\nbc", defaults.with_precision(3)), debug_calls("a\nb", defaults));
    EXPECT_EQ(debug_calls("\"x", defaults.with_precision(1)), (Calls{"char:\"", "", "\\\"", "", "char:\""}));
    EXPECT_EQ(debug_calls("abc", defaults.with_precision(0)), (Calls{"char:\"", "", "char:\""}));
}

// For every k, a sink failing on its k-th call receives exactly the first k calls of the
// complete sequence, and the form yields FormatError.
void expect_clean_stops(std::string_view text, FormattingOptions options) {
    const Calls all = debug_calls(text, options);
    for (std::size_t k = 1; k <= all.size(); ++k) {
        Result result;
        const Calls made = debug_calls(text, options, k, &result);
        EXPECT_TRUE(result.is_error()) << "failing call " << k;
        EXPECT_EQ(made, Calls(all.begin(), all.begin() + std::ptrdiff_t(k))) << "failing call " << k;
    }
}

TEST(PaddedTextDebugForm, StopsAtTheFailingCall) {
    expect_clean_stops("a\nb", defaults.with_width(9).with_align(Alignment::center));
    expect_clean_stops("\u00e9\u200d\"",
                       defaults.with_width(40).with_align(Alignment::right).with_fill(U'\u00e9'));
    expect_clean_stops("x\ty", defaults.with_width(37));
    expect_clean_stops("long \\ text", defaults.with_width(20).with_precision(6));
}

std::size_t scalar_values(std::string_view text) {
    const auto starts_a_character = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    };
    return std::size_t(std::count_if(text.begin(), text.end(), starts_a_character));
}

// The counting pass and the writing pass walk the same runs and escapes: for any bytes (valid
// UTF-8 or not), the padded output is the unpadded one with exactly enough fill around it.
TEST(PaddedTextDebugForm, CountAgreesWithWhatIsWritten) {
    constexpr unsigned seed = 20250117;
    std::mt19937 rng{seed};
    for (int round = 0; round < 20000; ++round) {
        std::string text(rng() % 12, '\0');
        for (char& byte : text)
            byte = char(rng() % 4 == 0 ? rng() % 0x80 : rng());
        const auto width = std::uint16_t(rng() % 40);
        const FormattingOptions options =
            defaults.with_width(width).with_align(Alignment::right).with_fill(U'\u2192');
        RecordingSink plain_sink;
        Formatter plain{plain_sink};
        ASSERT_TRUE(Debug<std::string_view>::fmt(text, plain));
        RecordingSink padded_sink;
        Formatter padded{padded_sink, options};
        ASSERT_TRUE(Debug<std::string_view>::fmt(text, padded));
        const std::string body = plain_sink.text();
        const std::size_t fill = width > scalar_values(body) ? width - scalar_values(body) : 0;
        std::string expected;
        for (std::size_t i = 0; i < fill; ++i)
            expected += "\u2192";
        ASSERT_EQ(padded_sink.text(), expected + body) << "seed " << seed << ", round " << round;
    }
}

}  // namespace
}  // namespace pexora
