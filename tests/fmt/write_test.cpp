/*
 * Drives the message writer with hand-built templates and checks which calls reach the sink. A
 * template is an array of literal and placeholder pieces paired with an argument array, and write
 * walks the pieces in order, sending literals and rendered arguments to the sink. Most tests
 * compare the recorded call list rather than the joined text, so a change that splits, merges or
 * adds calls fails even when the text stays the same. Three small types with their own display
 * forms expose options, failure and nesting. The closing tests cover the operations a sink gets
 * from its base class.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;
using Calls = std::vector<std::string>;

// A value whose display form writes its options back as text, to see which options it got.
struct OptionsProbe {};
// A value whose display form fails without writing anything.
struct FailingValue {};
// A value whose display form renders a nested message of its own, like the demo types do.
struct Wrapper {
    int value;
};

}  // namespace

// These specializations sit between the two unnamed namespaces because a specialization of Display
// has to be declared in pexora itself, not in a namespace nested within it.
template <>
struct Display<OptionsProbe> {
    static Result fmt(const OptionsProbe&, Formatter& f) {
        // The width is optional: a width of 9 gives "w9", and a placeholder with no width gives
        // "default".
        return f.write_str(f.width() ? "w" + std::to_string(*f.width()) : "default");
    }
};

template <>
struct Display<FailingValue> {
    // Fails without touching the formatter, so in a test that uses it every recorded call comes
    // from the surrounding message.
    static Result fmt(const FailingValue&, Formatter&) { return FormatError{}; }
};

template <>
struct Display<Wrapper> {
    static Result fmt(const Wrapper& w, Formatter& f) {
        static constexpr Piece pieces[] = {Piece::literal("S[i32] => "), Piece::placeholder()};
        const Argument args[] = {Argument::new_display(w.value)};
        // Both arrays are named locals, so they are still alive while write_fmt renders the nested
        // message.
        return f.write_fmt(Arguments::new_(pieces, args));
    }
};

namespace {

TEST(Write, LiteralOnlyMessageIsOneCall) {
    RecordingSink sink;
    ASSERT_TRUE(write(sink, Arguments::from_str("Compare structures:\n")));
    EXPECT_EQ(sink.calls, (Calls{"Compare structures:\n"}));
}

TEST(Write, EmptyLiteralOnlyMessageIsOneEmptyCall) {
    RecordingSink sink;
    ASSERT_TRUE(write(sink, Arguments::from_str("")));
    // One empty string is expected here, not an empty list: a literal-only message reaches the
    // sink even when it has no text.
    EXPECT_EQ(sink.calls, (Calls{""}));
}

TEST(Write, TemplateWithoutPiecesWritesNothing) {
    RecordingSink sink;
    ASSERT_TRUE(write(sink, Arguments::new_({}, {})));
    EXPECT_TRUE(sink.calls.empty());
}

TEST(Write, PlaceholderAtEndMakesNoEmptyCall) {
    const Wrapper seven{7};
    static constexpr Piece pieces[] = {Piece::literal("Structure "), Piece::placeholder(),
                                       Piece::literal(" will print!\n")};
    const Argument args[] = {Argument::new_display(seven)};
    RecordingSink line;
    ASSERT_TRUE(write(line, Arguments::new_(pieces, args)));
    // The nested message writes straight to the same sink, so its literal and its number arrive as
    // separate calls. Its template ends in a placeholder, and no empty call may appear between "7"
    // and the outer literal.
    EXPECT_EQ(line.calls, (Calls{"Structure ", "S[i32] => ", "7", " will print!\n"}));
}

TEST(Write, AdjacentPlaceholdersWriteNothingBetween) {
    static constexpr Piece pieces[] = {Piece::placeholder(), Piece::placeholder()};
    const int a = 1, b = -2;
    const Argument args[] = {Argument::new_display(a), Argument::new_display(b)};
    RecordingSink sink;
    ASSERT_TRUE(write(sink, Arguments::new_(pieces, args)));
    // A negative number takes two calls, the sign as a single character, recorded as "char:-", and
    // then the digits.
    EXPECT_EQ(sink.calls, (Calls{"1", "char:-", "2"}));
}

TEST(Write, StatedThenNextPositions) {
    // A stated position also moves the running one. Position 1 prints "1", so the plain
    // placeholder after it takes position 2 and prints "2"; position 0 can then be named twice,
    // giving "00".
    static constexpr Piece pieces[] = {Piece::placeholder_at(1), Piece::literal(" "),
                                       Piece::placeholder(),     Piece::literal(" "),
                                       Piece::placeholder_at(0), Piece::placeholder_at(0)};
    const int zero = 0, one = 1, two = 2;
    const Argument args[] = {Argument::new_display(zero), Argument::new_display(one),
                             Argument::new_display(two)};
    EXPECT_EQ(testing::render(Arguments::new_(pieces, args)), "1 2 00");
}

TEST(Write, PositionOutsideArgumentListFailsInsteadOfReading) {
    static constexpr Piece pieces[] = {Piece::literal("a"), Piece::placeholder_at(3)};
    const int zero = 0;
    const Argument args[] = {Argument::new_display(zero)};
    RecordingSink sink;
    EXPECT_TRUE(write(sink, Arguments::new_(pieces, args)).is_error());
    // The position is judged only when its piece is reached, so the literal before it has already
    // been written when the error comes back.
    EXPECT_EQ(sink.calls, (Calls{"a"}));
}

TEST(Write, SinkFailingOnKthCallReceivesNothingMore) {
    static constexpr Piece pieces[] = {Piece::literal("a"), Piece::placeholder(), Piece::literal("b"),
                                       Piece::placeholder(), Piece::literal("c")};
    const int negative = -5, positive = 6;
    const Argument args[] = {Argument::new_display(negative), Argument::new_display(positive)};
    // Five pieces make six calls, because -5 is written as a sign and a digit. The loop therefore
    // also fails between the two halves of one argument.
    const Calls all{"a", "char:-", "5", "b", "6", "c"};
    for (std::size_t k = 1; k <= all.size(); ++k) {
        RecordingSink sink{k};
        EXPECT_TRUE(write(sink, Arguments::new_(pieces, args)).is_error()) << "k=" << k;
        // The sink records the call it fails on, so for k=2 the list is "a", "char:-". At k=6 the
        // whole message is recorded and the error must still be returned.
        EXPECT_EQ(sink.calls, Calls(all.begin(), all.begin() + std::ptrdiff_t(k))) << "k=" << k;
    }
}

TEST(Write, RenderingFailureWithoutWritingStopsTheMessage) {
    static constexpr Piece pieces[] = {Piece::literal("before"), Piece::placeholder(),
                                       Piece::literal("after")};
    const FailingValue failing;
    const Argument args[] = {Argument::new_display(failing)};
    RecordingSink sink;
    EXPECT_TRUE(write(sink, Arguments::new_(pieces, args)).is_error());
    // The sink itself never fails here, so the missing "after" shows that an error from a display
    // form alone ends the message.
    EXPECT_EQ(sink.calls, (Calls{"before"}));
}

TEST(Write, OptionsNeverLeakToTheNextPlaceholder) {
    static constexpr Piece pieces[] = {Piece::placeholder(FormattingOptions{}.with_width(9)),
                                       Piece::literal(","), Piece::placeholder()};
    const OptionsProbe probe;
    const Argument args[] = {Argument::new_display(probe), Argument::new_display(probe)};
    // The same probe is shown twice: the first placeholder carries width 9, and the second must
    // start again from the defaults.
    EXPECT_EQ(testing::render(Arguments::new_(pieces, args)), "w9,default");
}

TEST(Write, NestedMessageUsesItsOwnOptions) {
    const OptionsProbe probe;
    static constexpr Piece inner_pieces[] = {Piece::literal("["), Piece::placeholder(), Piece::literal("]")};
    const Argument inner_args[] = {Argument::new_display(probe)};
    const Arguments inner = Arguments::new_(inner_pieces, inner_args);
    static constexpr Piece outer_pieces[] = {Piece::placeholder(FormattingOptions{}.with_width(30))};
    const Argument outer_args[] = {Argument::new_display(inner)};
    // The outer width of 30 neither pads the nested message as a whole nor reaches the probe
    // inside it, which still reports "default".
    EXPECT_EQ(testing::render(Arguments::new_(outer_pieces, outer_args)), "[default]");
}

TEST(Write, MessageRendersAnyNumberOfTimes) {
    static constexpr Piece pieces[] = {Piece::placeholder(), Piece::literal("!")};
    const int value = 42;
    const Argument args[] = {Argument::new_display(value)};
    const Arguments message = Arguments::new_(pieces, args);
    EXPECT_EQ(testing::render(message), "42!");
    // A second rendering gives the same text, so rendering must not use up the message or leave a
    // position behind in it.
    EXPECT_EQ(testing::render(message), "42!");
}

TEST(TextSink, ProvidedWriteCharEncodesUtf8InOneWriteStr) {
    // Overrides write_str alone, so the write_char called below is the one the base class
    // provides.
    struct StrOnly final : TextSink {
        std::vector<std::string> calls;
        Result write_str(std::string_view text) noexcept override {
            calls.emplace_back(text);
            return success;
        }
    } sink;
    // The first four need one, two, three and four bytes in UTF-8. The last two, a surrogate and a
    // value above U+10FFFF, are no scalar values and become U+FFFD.
    for (char32_t c : {U'A', U'\u00e9', U'\u20ac', U'\U0001F600', char32_t(0xD800), char32_t(0x110000)}) {
        ASSERT_TRUE(sink.write_char(c));
    }
    // One entry for each character shows that the bytes of a sequence are handed over together,
    // not one by one.
    EXPECT_EQ(sink.calls,
              (std::vector<std::string>{"A", "\u00e9", "\u20ac", "\U0001F600", "\uFFFD", "\uFFFD"}));
}

TEST(TextSink, ProvidedWriteFmtIsWrite) {
    RecordingSink sink;
    const int v = 3;
    static constexpr Piece pieces[] = {Piece::literal("v="), Piece::placeholder()};
    const Argument args[] = {Argument::new_display(v)};
    ASSERT_TRUE(sink.write_fmt(Arguments::new_(pieces, args)));
    // The same split into calls as with the free function write: the literal first, then the
    // argument.
    EXPECT_EQ(sink.calls, (Calls{"v=", "3"}));
}

}  // namespace
}  // namespace pexora
