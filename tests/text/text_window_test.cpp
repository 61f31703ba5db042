// The debug form of texts into sinks that offer a window: the same bytes as without one, and
// exactly the calls that appending the form's pieces one by one would make, for windows of
// every size up to a few hundred bytes and seeded random texts of every kind of character.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"
#include "tests/support/window_sink.hpp"

namespace pexora {
namespace {

using Calls = std::vector<std::string>;

// What a `WindowSink` of `window` bytes receives when the pieces of `windowless` (the calls of a
// sink without a window) are appended one by one: a text goes in when it is shorter than the
// room, a character when all four bytes would fit; every call reopens a whole window.
Calls calls_through_window(const Calls& windowless, std::size_t window) {
    Calls made;
    std::size_t room = window;
    for (const std::string& call : windowless) {
        const bool is_char = call.starts_with("char:");
        const std::size_t size = is_char ? call.size() - 5 : call.size();
        const bool fits = is_char ? max_utf8_length < room : size < room;
        if (fits) {
            room -= size;
        } else {
            made.push_back(call);
            room = window;
        }
    }
    return made;
}

// Characters of every kind the walk tells apart, with long plain runs among them.
const std::string_view alphabet[] = {
    "a",
    "Z",
    " ",
    "~",
    "'",
    "\"",
    "\\",
    "\n",
    "\t",
    std::string_view{"\0", 1},
    "\x01",
    "\x7f",
    "\u00e9",
    "\u0416",
    "\u6f22",
    "\U0001F642",
    "\u00a0",
    "\u0301",
    "\u200d",
    "\ue000",
    "\U000E0100",
    "\xff",
    "\xc3",
    "\xe2\x82",
    "\xf0\x9f\x99",
    "\x80",
    "plain words of some length, ",
    "0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop",
};

std::string random_text(std::mt19937& rng, std::size_t pieces) {
    std::uniform_int_distribution<std::size_t> pick{0, std::size(alphabet) - 1};
    std::string text;
    for (std::size_t k = 0; k < pieces; ++k)
        text += alphabet[pick(rng)];
    return text;
}

Calls windowless_calls(std::string_view text, std::string* written = nullptr) {
    testing::RecordingSink sink;
    Formatter f{sink};
    EXPECT_TRUE(Debug<std::string_view>::fmt(text, f));
    if (written) *written = sink.text();
    return sink.calls;
}

TEST(TextDebugFormWindow, CallsAreThoseOfAppendingEachPiece) {
    constexpr unsigned seed = 1612;
    std::mt19937 rng{seed};
    for (int round = 0; round < 60; ++round) {
        const std::string text = random_text(rng, std::size_t(round) * 3);
        std::string expected_text;
        const Calls windowless = windowless_calls(text, &expected_text);
        for (std::size_t window = 0; window <= 300; window += window < 80 ? 1 : 23) {
            testing::WindowSink sink{window};
            Formatter f{sink};
            ASSERT_TRUE(Debug<std::string_view>::fmt(text, f));
            ASSERT_EQ(sink.text(), expected_text)
                << "seed " << seed << ", round " << round << ", window " << window;
            ASSERT_EQ(sink.calls, calls_through_window(windowless, window))
                << "seed " << seed << ", round " << round << ", window " << window;
        }
    }
}

// A window larger than the output takes the whole text with no call; the memory sinks of the
// library, which grow or stop, give the same text.
TEST(TextDebugFormWindow, LibrarySinksWriteTheSameText) {
    constexpr unsigned seed = 77;
    std::mt19937 rng{seed};
    for (int round = 0; round < 40; ++round) {
        const std::string text = random_text(rng, std::size_t(round) * 7);
        std::string expected;
        (void)windowless_calls(text, &expected);

        testing::WindowSink roomy{expected.size() + 100};
        Formatter f{roomy};
        ASSERT_TRUE(Debug<std::string_view>::fmt(text, f));
        EXPECT_TRUE(roomy.calls.empty()) << "seed " << seed << ", round " << round;

        using namespace pexora::literals;
        const std::string_view view = text;
        EXPECT_EQ(format("{:?}"_fmt, view), expected) << "seed " << seed << ", round " << round;
        EXPECT_EQ(formatted_size("{:?}"_fmt, view), expected.size())
            << "seed " << seed << ", round " << round;
        MemoryBuffer buffer;
        ASSERT_TRUE(format_to(buffer, "{:?}"_fmt, view));
        EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), expected)
            << "seed " << seed << ", round " << round;
    }
}

}  // namespace
}  // namespace pexora
