// Formatting through output iterators, appending to a std::string, and the growing memory buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <list>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "pexora/fmt/fmt.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

// A value whose display form fails on its own, after writing "half".
struct Broken {};

}  // namespace

// The unnamed namespace is closed before this specialisation and reopened after it, because a
// specialisation of Display has to be declared in a namespace that encloses the template, not in
// one nested inside it.
template <>
struct Display<Broken> {
    static Result fmt(const Broken&, Formatter& f) {
        // Both paths end in FormatError: the first when the destination refuses the text, the
        // second after it took all of "half". The tests can therefore tell what was delivered
        // before the failure: "a{}b" leaves "ahalf".
        if (!f.write_str("half")) return FormatError{};
        return FormatError{};
    }
};

namespace {

// The format must consume an int, an unsigned and a string, in that order. snprintf returns the
// length of the uncut text and that length is used to build the string, so the result has to stay
// under 256 bytes; the longest row below gives 60.
std::string printf_text(const char* format, int number, unsigned hex, const char* text) {
    char area[256];
    const int length = std::snprintf(area, sizeof area, format, number, hex, text);
    return std::string(area, static_cast<std::size_t>(length));
}

// The same message through every destination; the C library's printf is the reference.
struct DestinationRow {
    // Source line of the row, printed when an expectation fails, since all rows share the same
    // expectations.
    int line;
    int number;
    unsigned hex;
    const char* text;
};

// The numbers cover a padded zero, a padded negative and both ends of int, whose 10 and 11
// characters exceed the width of 8 and must come out whole. The smallest int is written as a
// subtraction because 2147483648 does not fit an int before the minus is applied. The texts have
// no width, so multi-byte characters raise no question of padding by bytes or by characters.
constexpr DestinationRow destination_rows[] = {
    {__LINE__, 0, 0, ""},
    {__LINE__, -42, 255, "h\xc3\xa9llo"},
    {__LINE__, 2147483647, 0xdeadbeef, "a longer text that is still a text"},
    {__LINE__, -2147483647 - 1, 1, "\xe2\x86\x92"},
};

// The printf counterpart of "[{:>8}] [{:x}] [{}]": %8d aligns right and %x writes lower case
// without a prefix. The second row becomes five spaces and -42 in the first brackets, then ff,
// then the text.
std::string reference(const DestinationRow& row) {
    return printf_text("[%8d] [%x] [%s]", row.number, row.hex, row.text);
}

TEST(IteratorFormat, BackInsertersOfStringAndVector) {
    for (const DestinationRow& row : destination_rows) {
        // The prefix shows that the inserter appends to what is there instead of replacing it.
        std::string text = "kept:";
        const auto into_string =
            format_to(std::back_inserter(text), "[{:>8}] [{:x}] [{}]"_fmt, row.number, row.hex, row.text);
        EXPECT_FALSE(into_string.result.is_error()) << "row at line " << row.line;
        EXPECT_EQ(text, "kept:" + reference(row)) << "row at line " << row.line;

        std::vector<char> bytes;
        const auto into_vector =
            format_to(std::back_inserter(bytes), "[{:>8}] [{:x}] [{}]"_fmt, row.number, row.hex, row.text);
        EXPECT_FALSE(into_vector.result.is_error()) << "row at line " << row.line;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), reference(row)) << "row at line " << row.line;
    }
}

// The text "12-345" has six characters and starts at index 2, so the returned iterator stands at
// index 8. The dots on both sides show that nothing outside that range is touched.
TEST(IteratorFormat, ReturnsTheIteratorPastTheText) {
    std::string area(16, '.');
    // A plain iterator into existing storage, as std::format_to takes one.
    const auto r = format_to(area.begin() + 2, "{}-{}"_fmt, 12, 345);
    EXPECT_FALSE(r.result.is_error());
    EXPECT_EQ(r.out - area.begin(), 8);
    EXPECT_EQ(area, "..12-345........");

    std::list<char> chars;
    // A list has no contiguous storage, so the characters can only arrive one by one. The debug
    // form adds quotes and turns the tab into a backslash and a t: three characters become six.
    const auto listed = format_to(std::back_inserter(chars), "{:?}"_fmt, std::string_view{"a\tb"});
    EXPECT_FALSE(listed.result.is_error());
    EXPECT_EQ(std::string(chars.begin(), chars.end()), "\"a\\tb\"");
}

TEST(IteratorFormat, StreamIterators) {
    std::ostringstream stream;
    // A precision of 3 means three digits after the point, rounded. The exponent form keeps just
    // the digits needed and writes the exponent without plus sign or leading zero, unlike printf's
    // 1.234500e+03.
    const auto r = format_to(std::ostreambuf_iterator<char>{stream}, "{:.3}|{:e}"_fmt, 3.14159, 1234.5);
    EXPECT_FALSE(r.result.is_error());
    EXPECT_EQ(stream.str(), "3.142|1.2345e3");
}

// An output iterator that throws once it has taken `limit` characters.
struct ThrowingIterator {
    using difference_type = std::ptrdiff_t;
    // A pointer, so that every copy of the iterator writes to the same string and counts against
    // the same size.
    std::string* out;
    std::size_t limit;
    ThrowingIterator& operator*() { return *this; }
    // Dereferencing returns the iterator itself, so the usual *it = c lands here. The size is
    // checked before the character is added, hence exactly `limit` characters are kept.
    ThrowingIterator& operator=(char c) {
        if (out->size() == limit) throw std::runtime_error{"full"};
        out->push_back(c);
        return *this;
    }
    // The increments do nothing: the position is the string's size, which the assignment has
    // already advanced.
    ThrowingIterator& operator++() { return *this; }
    ThrowingIterator operator++(int) { return *this; }
};

TEST(IteratorFormat, AnExceptionOfTheIteratorIsAFailure) {
    static_assert(CharOutputIterator<ThrowingIterator>);
    std::string text;
    // With a limit of 5, "1234" and the 5 are taken and the 6 throws. The exception must not leave
    // format_to; it becomes an error result, and the characters already taken stay.
    const auto r = format_to(ThrowingIterator{&text, 5}, "{}{}"_fmt, 1234, 5678);
    EXPECT_TRUE(r.result.is_error());
    EXPECT_EQ(text, "12345");
}

TEST(IteratorFormat, AFailingFormIsReported) {
    std::string text;
    const auto r = format_to(std::back_inserter(text), "a{}b"_fmt, Broken{});
    EXPECT_TRUE(r.result.is_error());
    // The literal before the placeholder and the form's partial output arrive, but the error stops
    // the rendering before "b".
    EXPECT_EQ(text, "ahalf");
}

TEST(IteratorFormat, PointersAndArraysGoToTheBoundedOverload) {
    // A char pointer is itself a valid output iterator in the language, so the concept has to
    // exclude it. Otherwise the array below could decay to a pointer, lose its size of 4 and take
    // all six digits of 123456.
    static_assert(!CharOutputIterator<char*>);
    static_assert(CharOutputIterator<std::back_insert_iterator<std::string>>);
    char area[4] = {'#', '#', '#', '#'};
    const auto r = format_to(area, "{}"_fmt, 123456);
    static_assert(std::is_same_v<decltype(r), const FormatToResult>);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(std::string_view(area, 4), "1234");
}

// format_to_n keeps what snprintf keeps with room for n bytes and a NUL, and counts what it counts.
TEST(FormatToN, KeepsTheFirstNBytesAndCountsTheWholeText) {
    // The whole text, "[  4242|ff]", has 11 bytes. The counts run from nothing kept, through cuts
    // in the padding and the number, to 10, which loses only the closing bracket, and 40, which
    // cuts nothing.
    for (const int n : {0, 1, 5, 8, 9, 10, 40}) {
        char expected[64];
        // One byte more than n, because snprintf spends the last one on its NUL. At n = 0 it keeps
        // nothing and still returns 11.
        const int whole = std::snprintf(expected, static_cast<std::size_t>(n) + 1, "[%6d|%x]", 4242, 255u);
        const auto kept = static_cast<std::size_t>(std::min(n, whole));
        char area[64];
        // The filler makes a byte written beyond the kept ones visible, a terminating NUL
        // included.
        std::fill(std::begin(area), std::end(area), '#');
        const auto r = format_to_n(area, n, "[{:>6}|{:x}]"_fmt, 4242, 255u);
        EXPECT_EQ(r.size, whole) << n;
        EXPECT_EQ(r.out, area + kept) << n;
        EXPECT_EQ(std::string_view(area, kept), std::string_view(expected, kept)) << n;
        EXPECT_EQ(area[kept], '#') << n << ": nothing is written past the bytes kept";
        EXPECT_FALSE(r.result.is_error()) << n << ": a cut text is what was asked for";
    }
}

TEST(FormatToN, EveryKindOfFormatStringThroughAnyIterator) {
    // All three calls append to this string, each keeping four of the six bytes of "12-345", so
    // the cut is counted per call and not from the string's size.
    std::string text;
    const auto compiled = format_to_n(std::back_inserter(text), 4, "{}-{}"_fmt, 12, 345);
    const auto literal = format_to_n(std::back_inserter(text), 4, "{}-{}", 12, 345);
    const auto run_time = format_to_n(std::back_inserter(text), 4, runtime("{}-{}"), 12, 345);
    EXPECT_EQ(text, "12-312-312-3");
    for (const std::ptrdiff_t size : {compiled.size, literal.size, run_time.size})
        EXPECT_EQ(size, 6);
    EXPECT_FALSE(run_time.fault.has_value());
    std::list<char> chars;
    // The text is still rendered and counted, so the size is 1 although nothing is kept.
    const auto listed = format_to_n(std::back_inserter(chars), -1, "{}"_fmt, 7);
    EXPECT_TRUE(chars.empty()) << "a negative count keeps nothing";
    EXPECT_EQ(listed.size, 1);
}

// The cut never splits a UTF-8 sequence: "é" is two bytes, "→" three.
TEST(FormatToN, NeverEndsInsideACharacter) {
    // The bytes are a at 1, the accented letter at 2 and 3, the arrow at 4 to 6. A limit of 2
    // would halve the letter, so only "a" stays; 4 and 5 would cut the arrow, so three bytes stay.
    // The reported size is 6 in each case.
    const struct {
        int n;
        std::string_view kept;
    } cases[] = {
        {0, ""}, {1, "a"}, {2, "a"}, {3, "a\u00e9"}, {4, "a\u00e9"}, {5, "a\u00e9"}, {6, "a\u00e9\u2192"}};
    for (const auto& c : cases) {
        std::string text;
        const auto r = format_to_n(std::back_inserter(text), c.n, "a{}{}"_fmt, "\u00e9", "\u2192");
        EXPECT_EQ(text, c.kept) << c.n;
        EXPECT_EQ(r.size, 6) << c.n;
    }
}

TEST(FormatToN, FailuresAndFaults) {
    std::string text;
    // The rendering goes on past the cut: only "aha" of "ahalf" is kept, yet the form's failure
    // still reaches the result.
    const auto failed = format_to_n(std::back_inserter(text), 3, "a{}b"_fmt, Broken{});
    EXPECT_TRUE(failed.result.is_error());
    EXPECT_EQ(text, "aha");
    std::string thrown_into;
    // Here the iterator gives up at 2 characters, well before the limit of 10, so this is a
    // failure and not a cut.
    const auto thrown = format_to_n(ThrowingIterator{&thrown_into, 2}, 10, "{}"_fmt, 1234);
    EXPECT_TRUE(thrown.result.is_error());
    EXPECT_EQ(thrown_into, "12");
    char area[4] = {'#', '#', '#', '#'};
    const auto faulty = format_to_n(area, 4, runtime("ab{:x}"), "text");
    EXPECT_TRUE(faulty.result.is_error());
    ASSERT_TRUE(faulty.fault.has_value());
    EXPECT_EQ(faulty.fault->offset, 2u);
    // The string is checked before anything is written, so even the "ab" ahead of the faulty
    // placeholder is absent and the iterator comes back where it started.
    EXPECT_EQ(faulty.out, area);
    EXPECT_EQ(std::string_view(area, 4), "####");
}

TEST(StringFormat, AppendsToTheString) {
    for (const DestinationRow& row : destination_rows) {
        std::string text = "x";
        EXPECT_FALSE(format_to(text, "[{:>8}] [{:x}] [{}]"_fmt, row.number, row.hex, row.text).is_error());
        EXPECT_EQ(text, "x" + reference(row)) << "row at line " << row.line;
    }
    std::string text = "a";
    EXPECT_TRUE(format_to(text, "-{}-"_fmt, Broken{}).is_error());
    // A failing form does not roll the string back: what was appended before the error remains.
    EXPECT_EQ(text, "a-half");
}

TEST(MemoryBuffer, GrowsPastItsInlineCapacity) {
    // Texts just under, at and over the inline capacity, and far over it, written in pieces.
    for (const std::size_t length : {std::size_t{15}, std::size_t{16}, std::size_t{17}, std::size_t{5000}}) {
        MemoryBuffer<16> buffer;
        std::string expected;
        for (std::size_t i = 0; i < length; ++i) {
            // Each call appends one digit, so the growth at the 17th byte happens between calls
            // and has to carry over the earlier text.
            EXPECT_FALSE(format_to(buffer, "{}"_fmt, i % 10).is_error());
            expected += static_cast<char>('0' + i % 10);
        }
        EXPECT_EQ(buffer.view(), expected) << length;
        EXPECT_EQ(buffer.size(), length);
        EXPECT_GE(buffer.capacity(), length);
    }
}

TEST(MemoryBuffer, ClearKeepsTheStorage) {
    MemoryBuffer<8> buffer;
    EXPECT_EQ(buffer.capacity(), 8u);
    EXPECT_FALSE(format_to(buffer, "{:>100}"_fmt, 1).is_error());
    const std::size_t grown = buffer.capacity();
    const char* const storage = buffer.data();
    buffer.clear();
    EXPECT_EQ(buffer.view(), "");
    // One character padded to 99 plus the bar makes 100 bytes, the same length as the first text,
    // so the grown storage suffices. The left alignment makes the bytes differ from the old ones,
    // which shows they were overwritten.
    EXPECT_FALSE(format_to(buffer, "{:<99}|"_fmt, 2).is_error());
    EXPECT_EQ(buffer.view(), "2" + std::string(98, ' ') + "|");
    EXPECT_EQ(buffer.capacity(), grown);
    EXPECT_EQ(buffer.data(), storage);
}

// A text taken from the buffer itself, appended when the buffer must grow: the text is read
// before the storage it lies in is given back (the sanitised build sees any read after). Only
// its first use is safe: after the growth the view points at storage that is gone.
TEST(MemoryBuffer, AppendsItsOwnText) {
    MemoryBuffer<4> buffer;
    std::string expected = "0123456789";
    EXPECT_FALSE(format_to(buffer, "{}"_fmt, std::string_view{expected}).is_error());
    for (int round = 0; round < 5; ++round) {
        // The view is taken anew each round, since the previous one may point to released storage.
        // Each round turns a length n into 2n + 1: 10, 21, 43, 87, 175, 351.
        EXPECT_FALSE(format_to(buffer, "{}|"_fmt, buffer.view()).is_error()) << round;
        expected += expected + "|";
        ASSERT_EQ(buffer.view(), expected) << round;
    }
}

TEST(MemoryBuffer, IsASink) {
    MemoryBuffer<> buffer;
    // Both writes go through the base class, so they reach the buffer by its sink interface and
    // not by an overload for MemoryBuffer. The ten bytes fit inline, which leaves the capacity at
    // its default.
    TextSink& sink = buffer;
    EXPECT_FALSE(write(sink, format_args("{:?} {}"_fmt, std::vector<int>{1, 2}, 'c')).is_error());
    EXPECT_FALSE(sink.write_char(U'\u00e9').is_error());
    EXPECT_EQ(buffer.view(), "[1, 2] c\u00e9");
    EXPECT_EQ(buffer.capacity(), memory_buffer_inline_capacity);
}

// A plain literal and a run-time string go wherever a `_fmt` string goes, with the same text; a
// run-time string that does not fit its arguments appends nothing and says what and where.
TEST(MemoryDestinations, EveryKindOfFormatString) {
    for (const DestinationRow& row : destination_rows) {
        std::string text = "x";
        EXPECT_FALSE(format_to(text, "[{:>8}] [{:x}] [{}]", row.number, row.hex, row.text).is_error());
        // The result of a run-time string carries a fault besides the error state, so both are
        // checked.
        const RuntimeResult appended =
            format_to(text, runtime("[{:>8}] [{:x}] [{}]"), row.number, row.hex, row.text);
        EXPECT_FALSE(appended.is_error() || appended.fault) << "row at line " << row.line;
        EXPECT_EQ(text, "x" + reference(row) + reference(row)) << "row at line " << row.line;

        std::vector<char> bytes;
        EXPECT_FALSE(
            format_to(std::back_inserter(bytes), "[{:>8}] [{:x}] [{}]", row.number, row.hex, row.text)
                .result.is_error());
        const auto inserted = format_to(std::back_inserter(bytes), runtime("[{:>8}] [{:x}] [{}]"), row.number,
                                        row.hex, row.text);
        EXPECT_FALSE(inserted.result.is_error() || inserted.fault) << "row at line " << row.line;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), reference(row) + reference(row));

        // Even the shortest row renders to 17 bytes, so every row outgrows the inline 8.
        MemoryBuffer<8> buffer;
        EXPECT_FALSE(format_to(buffer, "[{:>8}] [{:x}] [{}]", row.number, row.hex, row.text).is_error());
        const RuntimeResult buffered =
            format_to(buffer, runtime("[{:>8}] [{:x}] [{}]"), row.number, row.hex, row.text);
        EXPECT_FALSE(buffered.is_error() || buffered.fault) << "row at line " << row.line;
        EXPECT_EQ(buffer.view(), reference(row) + reference(row)) << "row at line " << row.line;
    }
}

TEST(MemoryDestinations, ARunTimeStringsFaultWritesNothing) {
    // The caller's line is passed in because a failure would otherwise name only the line inside
    // the lambda. ASSERT_TRUE leaves just the lambda, which is enough to keep the empty optional
    // from being read.
    const auto expect_fault = [](const std::optional<FormatStringFault>& fault, int line) {
        ASSERT_TRUE(fault.has_value()) << line;
        EXPECT_EQ(fault->kind, FormatFaultKind::form_not_offered) << line;
        EXPECT_EQ(fault->offset, 2u) << line;  // the placeholder's brace
    };
    std::string text = "kept";
    const RuntimeResult appended = format_to(text, runtime("ab{:x}"), "text");
    EXPECT_TRUE(appended.is_error());
    expect_fault(appended.fault, __LINE__);
    EXPECT_EQ(text, "kept");

    // Reuses the string from the append above, so "kept" afterwards also shows that the iterator
    // overload wrote nothing.
    const auto inserted = format_to(std::back_inserter(text), runtime("ab{:x}"), "text");
    EXPECT_TRUE(inserted.result.is_error());
    expect_fault(inserted.fault, __LINE__);
    EXPECT_EQ(text, "kept");

    MemoryBuffer<8> buffer;
    EXPECT_FALSE(format_to(buffer, "kept"_fmt).is_error());
    const RuntimeResult buffered = format_to(buffer, runtime("ab{:x}"), "text");
    EXPECT_TRUE(buffered.is_error());
    expect_fault(buffered.fault, __LINE__);
    EXPECT_EQ(buffer.view(), "kept");
}

}  // namespace
}  // namespace pexora
