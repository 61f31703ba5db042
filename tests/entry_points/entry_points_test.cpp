// format, format_to and formatted_size.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

// A value whose display form fails on its own, after writing "half".
struct Broken {};

// Counts how often it is rendered, to show that a cut text is still rendered to its end.
struct Counted {
    mutable int renderings = 0;
};

}  // namespace

template <>
struct Display<Broken> {
    static Result fmt(const Broken&, Formatter& f) {
        if (!f.write_str("half")) return FormatError{};
        return FormatError{};
    }
};

template <>
struct Display<Counted> {
    static Result fmt(const Counted& c, Formatter& f) {
        ++c.renderings;
        return f.write_str("xy");
    }
};

namespace {

// A message of one integer padded to `width` with `fill`, built by hand so the width can vary.
struct PaddedInteger {
    int value;
    Piece pieces[2];
    Argument args[1];
    PaddedInteger(int v, char32_t fill, std::uint16_t width)
        : value{v},
          pieces{Piece::literal("<"),
                 Piece::placeholder(FormattingOptions{}.with_fill(fill).with_width(width))},
          args{Argument::new_display(value)} {}
    [[nodiscard]] Arguments message() const { return Arguments::new_(pieces, args); }
};

std::string repeat(std::string_view piece, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

TEST(Format, ShortTexts) {
    EXPECT_EQ(format("{} and {:?}"_fmt, 7, std::string_view{"a\n"}), "7 and \"a\\n\"");
    EXPECT_EQ(format("no placeholders"_fmt), "no placeholders");
    EXPECT_EQ(format(Arguments::from_str("")), "");
    EXPECT_EQ(format("{:#x} {:?}"_fmt, 255, std::vector<int>{1, 2}), "0xff [1, 2]");
}

TEST(Format, TextsAroundTheStackAreaAndFarBeyond) {
    // Lengths one under the area, exactly it, one over, and many times over; ASCII and
    // two-byte fill, so the second rendering's length is checked in bytes.
    for (const std::size_t length :
         {format_stack_area - 1, format_stack_area, format_stack_area + 1, std::size_t{10000}}) {
        const PaddedInteger ascii{7, U'.', std::uint16_t(length - 1)};
        EXPECT_EQ(format(ascii.message()), "<" + repeat(".", length - 2) + "7") << length;
        const PaddedInteger accented{7, U'\u00e9', std::uint16_t(length)};
        EXPECT_EQ(format(accented.message()), "<" + repeat("\u00e9", length - 1) + "7") << length;
    }
}

TEST(Format, AFailingFormLeavesTheTextBeforeIt) {
    EXPECT_EQ(format("a{}b"_fmt, Broken{}), "ahalf");
    const PaddedInteger long_text{1, U'-', 400};
    const Broken broken;
    const Arguments long_message = long_text.message();
    const Argument args[] = {Argument::new_display(long_message), Argument::new_display(broken)};
    const Piece pieces[] = {Piece::placeholder(), Piece::placeholder()};
    EXPECT_EQ(format(Arguments::new_(pieces, args)), "<" + repeat("-", 399) + "1half");
}

TEST(FormattedSize, CountsBytesOfWhatFormatWrites) {
    EXPECT_EQ(formatted_size("{}"_fmt, -300), 4u);
    EXPECT_EQ(formatted_size("{:?}"_fmt, std::string_view{"\u00e9\t"}), 6u);
    EXPECT_EQ(formatted_size(Arguments::from_str("")), 0u);
    const PaddedInteger accented{7, U'\u00e9', 1000};
    EXPECT_EQ(formatted_size(accented.message()), format(accented.message()).size());
    EXPECT_EQ(formatted_size(accented.message()), 1u + 999u * 2u + 1u);
}

struct CutRow {
    int line;
    std::size_t capacity;
    std::string_view text;      // what the message renders in full
    std::string_view expected;  // what a buffer of `capacity` bytes keeps
};

TEST(FormatTo, CutsAtWholeUtf8Sequences) {
    const CutRow rows[] = {
        {__LINE__, 10, "abc", "abc"},
        {__LINE__, 3, "abc", "abc"},
        {__LINE__, 2, "abc", "ab"},
        {__LINE__, 0, "abc", ""},
        {__LINE__, 0, "", ""},
        {__LINE__, 2, "a\u00e9", "a"},  // inside a two-byte sequence
        {__LINE__, 3, "a\u00e9", "a\u00e9"},
        {__LINE__, 3, "a\u2192", "a"},  // inside a three-byte sequence, after its lead
        {__LINE__, 2, "a\u2192", "a"},  // before the lead's first continuation byte
        {__LINE__, 4, "a\u2192", "a\u2192"},
        {__LINE__, 4, "a\U0001F600", "a"},  // one byte short of a four-byte sequence
        {__LINE__, 5, "a\U0001F600b", "a\U0001F600"},
        {__LINE__, 1, "\U0001F600", ""},
    };
    for (const CutRow& row : rows) {
        std::vector<char> buffer(row.capacity + 4, '#');
        const FormatToResult r =
            format_to(std::span<char>{buffer.data(), row.capacity}, format_args("{}"_fmt, row.text));
        const bool fits = row.text.size() <= row.capacity;
        EXPECT_EQ(std::string_view(buffer.data(), r.size), row.expected) << "row at line " << row.line;
        EXPECT_EQ(r.truncated, !fits) << "row at line " << row.line;
        EXPECT_EQ(r.result.is_error(), !fits) << "row at line " << row.line;
        EXPECT_EQ(r.needed, row.text.size()) << "row at line " << row.line;
        // Not a byte past the size is written, inside the buffer or beyond it.
        EXPECT_EQ(std::string_view(buffer.data() + r.size, row.capacity + 4 - r.size),
                  std::string(row.capacity + 4 - r.size, '#'))
            << "row at line " << row.line;
    }
}

TEST(FormatTo, LeavesTheBytesOfACutCharacterUnwritten) {
    // The arrow's three bytes would start at index 6 of a 7-byte buffer.
    std::array<char, 7> buffer;
    buffer.fill('#');
    const FormatToResult r = format_to(buffer, "{} \u2192 {}"_fmt, 12345, 6);
    EXPECT_EQ(std::string_view(buffer.data(), buffer.size()), "12345 #");
    EXPECT_EQ(r.size, 6u);
    EXPECT_EQ(r.needed, std::string_view{"12345 \u2192 6"}.size());
    EXPECT_TRUE(r.truncated);
}

TEST(FormatTo, NoBytePastTheSizeWhateverThePiecesAndTheCapacity) {
    // Characters of every length in pieces of their own, through the window and past it: at
    // every capacity the buffer keeps whole characters and not a byte after them is touched.
    const std::string_view pieces = "a\u00e9\u2192\U0001F600b\u2192\u00e9\U0001F600";
    const std::string_view chars[] = {"a", "\u00e9", "\u2192", "\U0001F600",
                                      "b", "\u2192", "\u00e9", "\U0001F600"};
    for (std::size_t capacity = 0; capacity <= pieces.size() + 1; ++capacity) {
        std::vector<char> area(capacity + 4, '#');
        const FormatToResult r =
            format_to(std::span<char>{area.data(), capacity}, "{}{}{}{}{}{}{}{}"_fmt, chars[0], chars[1],
                      chars[2], chars[3], chars[4], chars[5], chars[6], chars[7]);
        std::size_t whole = 0;  // the longest run of whole characters that fits
        for (const std::string_view c : chars) {
            if (whole + c.size() > capacity) break;
            whole += c.size();
        }
        EXPECT_EQ(r.size, whole) << capacity;
        EXPECT_EQ(r.needed, pieces.size()) << capacity;
        EXPECT_EQ(std::string_view(area.data(), r.size), pieces.substr(0, whole)) << capacity;
        EXPECT_EQ(std::string_view(area.data() + r.size, area.size() - r.size),
                  std::string(area.size() - r.size, '#'))
            << capacity;
    }
}

TEST(FormatTo, MeasureThenAllocateRendersOnce) {
    // A first rendering into a small area gives the whole length; a text that fitted is done.
    const Counted value;
    for (const std::size_t capacity :
         {std::size_t{0}, std::size_t{3}, std::size_t{9}, std::size_t{10}, std::size_t{64}}) {
        value.renderings = 0;
        std::vector<char> area(capacity, '#');
        const FormatToResult first = format_to(area, "{}-{}-{}-{}|"_fmt, value, value, value, value);
        EXPECT_EQ(first.needed, 12u) << capacity;
        EXPECT_EQ(value.renderings, 4) << capacity;
        EXPECT_EQ(first.truncated, capacity < 12) << capacity;
        EXPECT_EQ(std::string_view(area.data(), first.size),
                  std::string_view{"xy-xy-xy-xy|"}.substr(0, std::min(capacity, std::size_t{12})))
            << capacity;
    }
}

TEST(FormatTo, CutsSequencesSplitAcrossWrites) {
    // The fill goes out in runs of 16 characters; a buffer ending inside the third byte of a
    // run still ends at a whole character.
    const PaddedInteger accented{7, U'\u2192', 40};
    for (std::size_t capacity = 0; capacity < 130; ++capacity) {
        std::vector<char> buffer(capacity);
        const FormatToResult r = format_to(buffer, accented.message());
        const std::size_t whole = capacity == 0 ? 0 : 1 + (capacity - 1) / 3 * 3;
        const std::size_t full = 1 + 39 * 3 + 1;
        EXPECT_EQ(r.size, capacity >= full ? full : whole) << capacity;
        EXPECT_EQ(r.truncated, capacity < full) << capacity;
        EXPECT_EQ(whole_utf8_length(std::string_view{buffer.data(), r.size}), r.size) << capacity;
    }
}

TEST(FormatTo, KeepsCountingOnceCut) {
    const Counted first, second;
    std::array<char, 3> buffer{};
    const FormatToResult r = format_to(buffer, "{}{}"_fmt, first, second);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(std::string_view(buffer.data(), r.size), "xyx");
    EXPECT_EQ(r.needed, 4u);
    EXPECT_EQ(first.renderings, 1);
    EXPECT_EQ(second.renderings, 1);
    const Counted third;
    const FormatToResult again = format_to(buffer, "{}{}{}"_fmt, first, second, third);
    EXPECT_EQ(third.renderings, 1);
    EXPECT_EQ(again.needed, 6u);
    EXPECT_TRUE(again.truncated);
}

TEST(FormatTo, AFailingFormIsNotACut) {
    std::array<char, 16> buffer{};
    const FormatToResult r = format_to(buffer, "a{}"_fmt, Broken{});
    EXPECT_FALSE(r.truncated);
    EXPECT_TRUE(r.result.is_error());
    EXPECT_EQ(std::string_view(buffer.data(), r.size), "ahalf");
    EXPECT_EQ(r.needed, r.size);
}

TEST(FormatTo, ExactFitIsNotACut) {
    std::array<char, 4> buffer{};
    const FormatToResult r = format_to(buffer, "{}{}"_fmt, -300, std::string_view{});
    EXPECT_FALSE(r.truncated);
    EXPECT_FALSE(r.result.is_error());
    EXPECT_EQ(std::string_view(buffer.data(), r.size), "-300");
}

TEST(WholeUtf8Length, IncompleteLastSequences) {
    EXPECT_EQ(whole_utf8_length(""), 0u);
    EXPECT_EQ(whole_utf8_length("ab"), 2u);
    EXPECT_EQ(whole_utf8_length("a\xc3"), 1u);
    EXPECT_EQ(whole_utf8_length("a\xe2\x86"), 1u);
    EXPECT_EQ(whole_utf8_length("a\xe2\x86\x92"), 4u);
    EXPECT_EQ(whole_utf8_length("\xf0\x9f\x98"), 0u);
    EXPECT_EQ(whole_utf8_length("\xf0\x9f\x98\x80"), 4u);
    EXPECT_EQ(whole_utf8_length("a\xe0\xa0"), 1u);
    EXPECT_EQ(whole_utf8_length("a\xf4\x8f\xbf"), 1u);
}

// Bytes that no further byte could make well-formed are no cut character: they stay.
TEST(WholeUtf8Length, KeepsBytesThatStartNoSequence) {
    const struct {
        int line;
        std::string_view bytes;
    } cases[] = {
        {__LINE__, "a\xff"},             // starts nothing
        {__LINE__, "a\xc0"},             // would only lead an overlong form
        {__LINE__, "a\x80"},             // a stray continuation byte
        {__LINE__, "a\xe0\x80"},         // overlong after E0
        {__LINE__, "a\xed\xa0"},         // a surrogate after ED
        {__LINE__, "a\xf4\x90"},         // above U+10FFFF after F4
        {__LINE__, "\xe2\x86\x92\x92"},  // a whole character and a stray continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(whole_utf8_length(c.bytes), c.bytes.size()) << "line " << c.line;
}

}  // namespace
}  // namespace pexora
