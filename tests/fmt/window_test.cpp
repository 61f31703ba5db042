#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"
#include "tests/support/window_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using Calls = std::vector<std::string>;

// The copy into a window writes exactly the piece's bytes: for every length up to 40 and every
// alignment of both ends, the bytes around the destination stay as they were. The source ends
// where its heap block ends, so a read past it is caught in the sanitised build.
TEST(Window, PieceCopyWritesExactlyItsBytes) {
    for (std::size_t size = 0; size <= 40; ++size) {
        for (std::size_t from = 0; from < 8; ++from) {
            const std::unique_ptr<char[]> block{new char[from + size]};
            for (std::size_t i = 0; i < from + size; ++i)
                block[i] = static_cast<char>('A' + i % 26);
            const char* const source = block.get() + from;
            for (std::size_t to = 0; to < 8; ++to) {
                std::array<char, 64> out;
                out.fill('.');
                detail::copy_piece(out.data() + to, source, size);
                std::string expected(64, '.');
                expected.replace(to, size, source, size);
                EXPECT_EQ(std::string(out.data(), out.size()), expected) << size << " " << from << " " << to;
            }
        }
    }
}

TEST(Window, OnlyPiecesThatDoNotFitReachWriteStr) {
    struct Row {
        int line;
        std::size_t window;
        Calls calls;  // what reaches write_str / write_char
    };
    // Pieces: "ab", "7", "cdefghijkl", "8"; each fits only when strictly shorter than the room.
    const Row rows[] = {
        {__LINE__, 0, {"ab", "7", "cdefghijkl", "8"}},
        {__LINE__, 2, {"ab", "cdefghijkl"}},  // "7" fits the reopened window, "8" the next
        {__LINE__, 3, {"7", "cdefghijkl"}},   // room 1 after "ab" holds nothing
        {__LINE__, 10, {"cdefghijkl"}},       // room 7 after "ab" and "7"
        {__LINE__, 14, {"8"}},
        {__LINE__, 15, {}},
    };
    for (const Row& row : rows) {
        testing::WindowSink sink{row.window};
        ASSERT_TRUE(write(sink, format_args("ab{}cdefghijkl{}"_fmt, 7, 8)));
        EXPECT_EQ(sink.text(), "ab7cdefghijkl8") << "row at line " << row.line;
        EXPECT_EQ(sink.calls, row.calls) << "row at line " << row.line;
    }
}

TEST(Window, CharactersGoInWhenAllFourBytesWouldFit) {
    testing::WindowSink tight{4};
    ASSERT_TRUE(write(tight, format_args("{}{}"_fmt, U'\u00e9', 'x')));
    EXPECT_EQ(tight.text(), "\u00e9x");
    EXPECT_EQ(tight.calls, (Calls{"char:\u00e9", "char:x"}));

    testing::WindowSink roomy{5};
    ASSERT_TRUE(write(roomy, format_args("{}{}"_fmt, U'\U0001F600', U'\u00e9')));
    EXPECT_EQ(roomy.text(), "\U0001F600\u00e9");
    EXPECT_EQ(roomy.calls, (Calls{"char:\u00e9"}));  // room 1 left after the four-byte one
}

// The word-at-a-time scan against a plain search, for every length up to past the C library's
// threshold, a line feed at every position, among bytes next to it in value and bytes whose
// high bit is set (where a borrow could spill into a neighbour).
TEST(LineFeedScan, AgreesWithAPlainSearchEverywhere) {
    const char fillers[] = {'\x0b', '\x09', '\x8a', '\xff', '\x00', 'a', '\x01'};
    for (std::size_t length = 0; length <= 40; ++length) {
        for (const char filler : fillers) {
            std::string text(length, filler);
            SCOPED_TRACE(::testing::Message() << "length " << length << ", filler " << int(filler));
            EXPECT_FALSE(detail::has_line_feed(text));
            for (std::size_t at = 0; at < length; ++at) {
                text[at] = '\n';
                EXPECT_TRUE(detail::has_line_feed(text)) << "line feed at " << at;
                if (at + 1 < length) text[at + 1] = '\n';
                EXPECT_TRUE(detail::has_line_feed(text)) << "line feeds at " << at << " and after";
                text.assign(length, filler);
            }
        }
    }
}

// A line-buffered sink sees every line feed as a call: literal pieces, texts and characters
// holding one arrive through `write_str` or `write_char`, short or long (the scan of texts
// longer than sixteen bytes is another path), and everything else goes into the window.
TEST(Window, AWindowRefusingLineFeedsLetsEachOneThroughAsACall) {
    using LineFeeds = testing::WindowSink::LineFeeds;
    const std::string_view text_with = "x\ny";
    const std::string_view long_text_with = "0123456789abcdefgh\n";
    const std::string_view long_text_without = "0123456789abcdefghij";
    const auto render = [&](TextSink& sink) {
        return write(sink, format_args("a\n{}{}-{}{}{}{}.{:>4}\n"_fmt, text_with, U'\n', 42, long_text_with,
                                       long_text_without, 'c', 2.5));
    };
    const std::string expected = "a\nx\ny\n-420123456789abcdefgh\n0123456789abcdefghijc. 2.5\n";

    testing::WindowSink refusing{256, LineFeeds::refused};
    ASSERT_TRUE(render(refusing));
    EXPECT_EQ(refusing.text(), expected);
    EXPECT_EQ(refusing.calls, (Calls{"a\n", "x\ny", "char:\n", std::string(long_text_with), "\n"}));

    testing::WindowSink taking{256, LineFeeds::taken};
    ASSERT_TRUE(render(taking));
    EXPECT_EQ(taking.text(), expected);
    EXPECT_EQ(taking.calls, Calls{});
}

TEST(Window, WindowlessSinksSeeEmptyTextsToo) {
    // A hand-built template with an empty literal and an empty text: each is a call of its own.
    static constexpr Piece pieces[] = {Piece::literal(""), Piece::placeholder(), Piece::literal("!")};
    const std::string_view empty;
    const Argument args[] = {Argument::new_display(empty)};
    testing::RecordingSink recording;
    ASSERT_TRUE(write(recording, Arguments::new_(pieces, args)));
    EXPECT_EQ(recording.calls, (Calls{"", "", "!"}));
}

TEST(Window, FixedBufferMixesWindowAndDirectCalls) {
    std::array<char, 8> buffer{};
    FixedBufferSink sink{buffer};
    ASSERT_TRUE(sink.append("ab"));
    ASSERT_TRUE(sink.write_str("cd"));
    ASSERT_TRUE(sink.append("efg"));
    EXPECT_EQ(sink.text(), "abcdefg");
    ASSERT_TRUE(sink.append("h"));  // the exact fill goes through write_str, and is no cut
    EXPECT_EQ(sink.text(), "abcdefgh");
    EXPECT_TRUE(sink.append(""));  // full, but an empty text still fits
    EXPECT_FALSE(sink.truncated());
    EXPECT_TRUE(sink.append("ij"));  // cut: kept nothing of it, counted all of it
    EXPECT_TRUE(sink.truncated());
    EXPECT_TRUE(sink.append("k"));
    EXPECT_EQ(sink.needed(), 11u);
    EXPECT_EQ(sink.text(), "abcdefgh");
}

TEST(Window, CountingAcrossTheScratchArea) {
    // Texts on both sides of the counting sink's scratch size, alone and after a short piece.
    for (const std::size_t length : {1u, 62u, 63u, 64u, 65u, 200u}) {
        const std::string text(length, 'q');
        const std::string_view view{text};
        EXPECT_EQ(formatted_size("{}"_fmt, view), length);
        EXPECT_EQ(formatted_size("ab{}{}c"_fmt, view, view), 2 * length + 3);
        CountingSink sink;
        ASSERT_TRUE(write(sink, format_args("{}-{}"_fmt, view, 12345)));
        CountingSink copy = sink;
        ASSERT_TRUE(copy.append("xyz"));
        EXPECT_EQ(sink.count(), length + 6);
        EXPECT_EQ(copy.count(), length + 9);
    }
}

}  // namespace
}  // namespace pexora
