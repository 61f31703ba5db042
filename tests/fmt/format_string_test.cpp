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

template <>
struct Display<Tagged> {
    static Result fmt(const Tagged& t, Formatter& f) { return f.write_fmt(format_args("T{}"_fmt, t.value)); }
};
template <>
struct Debug<Tagged> {
    static Result fmt(const Tagged& t, Formatter& f) { return debug_tuple(f, "Tagged", t.value); }
};

namespace {

Calls calls_of(const Arguments& message) {
    RecordingSink sink;
    EXPECT_TRUE(write(sink, message));
    return sink.calls;
}

TEST(FormatString, SameCallsAsTheHandBuiltTemplate) {
    const Tagged t{7};
    const int n = -12;
    static constexpr Piece pieces[] = {Piece::literal("a "), Piece::placeholder(), Piece::literal(" b "),
                                       Piece::placeholder(), Piece::placeholder(), Piece::literal("\n")};
    const Argument args[] = {Argument::new_display(t), Argument::new_debug(t), Argument::new_display(n)};
    EXPECT_EQ(calls_of(format_args("a {} b {:?}{}\n"_fmt, t, t, n)), calls_of(Arguments::new_(pieces, args)));
}

TEST(FormatString, StatedPositionsBecomePlaceholderOrder) {
    const std::string_view names[] = {"zero", "one", "two"};
    EXPECT_EQ(testing::render(format_args("{1} {0} is the {2} name.\n"_fmt, names[0], names[1], names[2])),
              "one zero is the two name.\n");
}

TEST(FormatString, NextPositionFollowsTheStatedOne) {
    const int a = 0, b = 1, c = 2;
    EXPECT_EQ(testing::render(format_args("{1}{}{0}{0}"_fmt, a, b, c)), "1200");
}

TEST(FormatString, DoubledBracesAreLiteralAndPiecesStayWhole) {
    const int v = 5;
    EXPECT_EQ(calls_of(format_args("{{a}} {} }}{{\n"_fmt, v)), (Calls{"{a} ", "5", " }{\n"}));
}

TEST(FormatString, NoPlaceholderIsOneCall) {
    EXPECT_EQ(calls_of(format_args("Compare points:\n"_fmt)), (Calls{"Compare points:\n"}));
}

TEST(FormatString, EmptyStringWritesNothing) { EXPECT_TRUE(calls_of(format_args(""_fmt)).empty()); }

TEST(FormatString, TemplateIsConstantData) {
    constexpr auto& pieces = detail::template_pieces<FixedString{"x{}y{:?}"}>;
    static_assert(pieces.size() == 4);
    static_assert(pieces[0].is_literal() && pieces[0].text() == "x");
    static_assert(!pieces[1].is_literal() && !pieces[1].states_position());
    static_assert(pieces[2].text() == "y");
    SUCCEED();
}

TEST(FormatString, NestedFormatStringsInDisplayForms) {
    const Tagged t{-3};
    EXPECT_EQ(testing::render(format_args("[{}] [{:?}]"_fmt, t, t)), "[T-3] [Tagged(-3)]");
}

}  // namespace
}  // namespace pexora
