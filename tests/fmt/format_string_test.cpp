/*
 * Follows format strings from their text to what a sink receives. Tests that use `calls_of`
 * compare the separate writes and so see where a message is cut, while those that use
 * `testing::render` compare only the text. `Tagged` writes different text for its display and
 * debug forms, both through the formatter it is given, which shows the form chosen and exercises
 * nesting. Named arguments are read from compiled, plain and run-time strings alike, and the
 * replacement of names by positions is then checked alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::RecordingSink;
using Calls = std::vector<std::string>;

struct Tagged {
    int value;
};

}  // namespace

// A specialization has to be declared in a namespace that encloses its template, so the unnamed
// namespace is closed here and opened again afterwards.
template <>
struct Display<Tagged> {
    // The nested message goes to the formatter of the outer one, and its result is returned so
    // that a failed write reaches the caller.
    static Result fmt(const Tagged& t, Formatter& f) { return f.write_fmt(format_args("T{}"_fmt, t.value)); }
};
template <>
struct Debug<Tagged> {
    static Result fmt(const Tagged& t, Formatter& f) { return debug_tuple(f, "Tagged", t.value); }
};

namespace {

// Each write to the sink is one entry. A failed write is recorded as a test failure but does not
// stop here, so the calls made so far are still returned and compared.
Calls calls_of(const Arguments& message) {
    RecordingSink sink;
    EXPECT_TRUE(write(sink, message));
    return sink.calls;
}

TEST(FormatString, SameCallsAsTheHandBuiltTemplate) {
    const Tagged t{7};
    const int n = -12;
    // Two placeholders that touch have no empty literal between them.
    static constexpr Piece pieces[] = {Piece::literal("a "), Piece::placeholder(), Piece::literal(" b "),
                                       Piece::placeholder(), Piece::placeholder(), Piece::literal("\n")};
    const Argument args[] = {Argument::new_display(t), Argument::new_debug(t), Argument::new_display(n)};
    // Comparing calls is stricter than comparing text: a literal written in two parts would give
    // the same text but fail here.
    EXPECT_EQ(calls_of(format_args("a {} b {:?}{}\n"_fmt, t, t, n)), calls_of(Arguments::new_(pieces, args)));
}

TEST(FormatString, StatedPositionsBecomePlaceholderOrder) {
    const std::string_view names[] = {"zero", "one", "two"};
    EXPECT_EQ(testing::render(format_args("{1} {0} is the {2} name.\n"_fmt, names[0], names[1], names[2])),
              "one zero is the two name.\n");
}

// `{1}` takes `b`, so `{}` goes on to `c`, and `{0}` twice gives `a`. If `{}` counted on its own
// from zero, the result would be "1000".
TEST(FormatString, NextPositionFollowsTheStatedOne) {
    const int a = 0, b = 1, c = 2;
    EXPECT_EQ(testing::render(format_args("{1}{}{0}{0}"_fmt, a, b, c)), "1200");
}

TEST(FormatString, DoubledBracesAreLiteralAndPiecesStayWhole) {
    const int v = 5;
    // An escaped brace does not end a literal: `{{a}} ` arrives as one call, and so does all the
    // text after the placeholder.
    EXPECT_EQ(calls_of(format_args("{{a}} {} }}{{\n"_fmt, v)), (Calls{"{a} ", "5", " }{\n"}));
}

TEST(FormatString, NoPlaceholderIsOneCall) {
    EXPECT_EQ(calls_of(format_args("Compare points:\n"_fmt)), (Calls{"Compare points:\n"}));
}

// The sink gets no call at all, not one call with empty text.
TEST(FormatString, EmptyStringWritesNothing) { EXPECT_TRUE(calls_of(format_args(""_fmt)).empty()); }

TEST(FormatString, TemplateIsConstantData) {
    constexpr auto& pieces = detail::template_pieces<FixedString{"x{}y{:?}"}>;
    static_assert(pieces.size() == 4);
    static_assert(pieces[0].is_literal() && pieces[0].text() == "x");
    static_assert(!pieces[1].is_literal() && !pieces[1].states_position());
    static_assert(pieces[2].text() == "y");
    SUCCEED();
}

// Names in a compiled string read as the same names in a run-time string and a plain literal
// do, and as the positions they stand for: names in placeholders and in dynamic counts, a name
// used twice, one that begins another, `{}` after a named placeholder taking the argument after
// it, and doubled braces around a name staying literal.
TEST(FormatString, NamedArgumentsAsTheirPositions) {
    const Tagged t{5};
    struct Row {
        // Filled from `__LINE__`, so that a failure points at its row in the table.
        int line;
        std::string compiled, plain, read_at_run_time, expected;
    };
    // In the third row 3.14159 is argument 0, `w` is 1, `p` is 2 and `x_1` is 3, so the last `{}`
    // takes argument 4, 'z'. The number is "3.14", four columns of nine, and the five fills are
    // split into two before and three after.
    const Row rows[] = {
        {__LINE__, format("{a}"_fmt, "a"_a = 1), format("{a}", "a"_a = 1),
         format(runtime("{a}"), "a"_a = 1).text, "1"},
        {__LINE__, format("{w}|{width}|{w:>{width}}"_fmt, "w"_a = 3, "width"_a = 4),
         format("{w}|{width}|{w:>{width}}", "w"_a = 3, "width"_a = 4),
         format(runtime("{w}|{width}|{w:>{width}}"), "w"_a = 3, "width"_a = 4).text, "3|4|   3"},
        {__LINE__, format("{:*^{w}.{p}f}|{x_1:?}|{}"_fmt, 3.14159, "w"_a = 9, "p"_a = 2, arg<"x_1">(t), 'z'),
         format("{:*^{w}.{p}f}|{x_1:?}|{}", 3.14159, "w"_a = 9, "p"_a = 2, arg<"x_1">(t), 'z'),
         format(runtime("{:*^{w}.{p}f}|{x_1:?}|{}"), 3.14159, "w"_a = 9, "p"_a = 2, arg<"x_1">(t), 'z').text,
         "**3.14***|Tagged(5)|z"},
        {__LINE__, format("{{n}} {n} {{{n}}} {0}"_fmt, "n"_a = 7), format("{{n}} {n} {{{n}}} {0}", "n"_a = 7),
         format(runtime("{{n}} {n} {{{n}}} {0}"), "n"_a = 7).text, "{n} 7 {7} 7"},
        {__LINE__, format("{name} is {age} ({0}, {})"_fmt, arg<"name">("Ada"), "age"_a = 36),
         format("{name} is {age} ({0}, {})", arg<"name">("Ada"), "age"_a = 36),
         format(runtime("{name} is {age} ({0}, {})"), arg<"name">("Ada"), "age"_a = 36).text,
         "Ada is 36 (Ada, 36)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.compiled, row.expected) << "row at line " << row.line;
        EXPECT_EQ(row.plain, row.expected) << "row at line " << row.line;
        EXPECT_EQ(row.read_at_run_time, row.expected) << "row at line " << row.line;
    }
    // A named count out of range fails the placeholder, as a positional one does.
    EXPECT_EQ(testing::render(format_args("{v:>{w}}"_fmt, "v"_a = 1, "w"_a = -1)), "<FormatError>");
}

// The rewriting itself: only names that open a placeholder or a count become positions.
TEST(FormatString, NamesBecomePositions) {
    // The index of a name is the position it becomes. The empty name stands for an argument
    // without one, and must not turn `{}` into `{0}`.
    static constexpr std::string_view names[] = {"", "w", "value"};
    const auto rewritten = [](std::string_view s) {
        // With a null output the function only returns the length needed. The string is made that
        // long before the second call fills it, so both passes must agree on the size.
        std::string out(detail::names_to_positions(s, names, nullptr), '\0');
        (void)detail::names_to_positions(s, names, out.data());
        return out;
    };
    // The `w` before `>` is a fill and stays, while the one in braces is a count and becomes 1.
    EXPECT_EQ(rewritten("{value:w>{w}} {{w}} w {0} {}"), "{2:w>{1}} {{w}} w {0} {}");
    // The rewriting reports no mistakes: an unknown name stays as it is, and a name in an unclosed
    // brace is still replaced.
    EXPECT_EQ(rewritten("{unknown} {value"), "{unknown} {2");
    static_assert(detail::names_to_positions("{value}{w}", names, nullptr) == 6);
}

TEST(FormatString, NestedFormatStringsInDisplayForms) {
    const Tagged t{-3};
    EXPECT_EQ(testing::render(format_args("[{}] [{:?}]"_fmt, t, t)), "[T-3] [Tagged(-3)]");
}

}  // namespace
}  // namespace pexora
