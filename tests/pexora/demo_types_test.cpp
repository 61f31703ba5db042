/*
 * Renders four small value types in display and debug form and compares the result with exact
 * strings. The first two tests go through `render` and see only the finished text. The last two
 * write into a RecordingSink, whose `calls` list keeps the pieces apart and which can be built to
 * fail, so they also pin down where the text is split and when writing stops. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "pexora/src/demo_types.hpp"
#include "tests/support/recording_sink.hpp"

namespace {

using namespace pexora::literals;
using display_demo::Complex;
using display_demo::MinMax;
using display_demo::Point2D;
using display_demo::Structure;
using pexora::testing::RecordingSink;
using pexora::testing::render;
using Calls = std::vector<std::string>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
// The magnitude of this value, 9223372036854775808, is one more than the largest std::int64_t, so
// a form that negated the number before writing its digits would overflow.
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();

struct Case {
    // Taken from __LINE__ in each row, since the shared EXPECT_EQ in the loop would otherwise
    // report the same line for every row.
    int line;
    std::string text;
    std::string expected;
};

TEST(DisplayDemoForms, DisplayAndDebugTexts) {
    const Case cases[] = {
        {__LINE__, render(format_args("{}"_fmt, Structure{7})), "S[i32] => 7"},
        {__LINE__, render(format_args("{}"_fmt, MinMax{0, 14})), "(0, 14)"},
        {__LINE__, render(format_args("{:?}"_fmt, MinMax{0, 14})), "MinMax(0, 14)"},
        {__LINE__, render(format_args("{}"_fmt, MinMax{5, 1})), "(5, 1)"},
        {__LINE__, render(format_args("{}"_fmt, MinMax{int64_min, 0})), "(-9223372036854775808, 0)"},
        {__LINE__, render(format_args("{:?}"_fmt, MinMax{int64_min, 0})), "MinMax(-9223372036854775808, 0)"},
        {__LINE__, render(format_args("{}"_fmt, Point2D{3.3, 7.2})), "x: 3.3, y: 7.2"},
        {__LINE__, render(format_args("{:?}"_fmt, Point2D{3.3, 7.2})), "Point2D { x: 3.3, y: 7.2 }"},
        // Whole numbers: no fraction digit in the display form, one in the debug form.
        {__LINE__, render(format_args("{}"_fmt, Point2D{3.0, -2.0})), "x: 3, y: -2"},
        {__LINE__, render(format_args("{:?}"_fmt, Point2D{3.0, -2.0})), "Point2D { x: 3.0, y: -2.0 }"},
        {__LINE__, render(format_args("{}"_fmt, Complex{3.3, 7.2})), "3.3 | + 7.2i"},
        {__LINE__, render(format_args("{}"_fmt, Complex{3.3, -7.2})), "3.3 | - 7.2i"},
        {__LINE__, render(format_args("{:?}"_fmt, Complex{3.3, -7.2})), "Complex { r: 3.3, i: -7.2 }"},
        // Negative zero and NaN are not below zero; negative infinity is, and shows its magnitude.
        {__LINE__, render(format_args("{}"_fmt, Complex{3.3, -0.0})), "3.3 | + -0i"},
        {__LINE__, render(format_args("{}"_fmt, Complex{3.3, nan})), "3.3 | + NaNi"},
        {__LINE__, render(format_args("{}"_fmt, Complex{3.3, -nan})), "3.3 | + NaNi"},
        {__LINE__, render(format_args("{}"_fmt, Complex{3.3, -inf})), "3.3 | - infi"},
        {__LINE__, render(format_args("{:?}"_fmt, Complex{3.3, -inf})), "Complex { r: 3.3, i: -inf }"},
        {__LINE__, render(format_args("{}"_fmt, Complex{3.0, -2.0})), "3 | - 2i"},
        {__LINE__, render(format_args("{}"_fmt, Complex{-1.5, 2.0})), "-1.5 | + 2i"},
        {__LINE__, render(format_args("{:?}"_fmt, Complex{-0.0, nan})), "Complex { r: -0.0, i: NaN }"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << "line " << c.line;
}

TEST(DisplayDemoForms, DisplayFormsIgnoreTheirPlaceholdersOptions) {
    const Point2D point{3.3, 7.2};
    // The text has 14 characters although the width asks for 30. In the next check, a precision of
    // 0 passed on to the coordinates would turn 3.3 into 3.
    EXPECT_EQ(render(format_args("{:30}"_fmt, point)), "x: 3.3, y: 7.2");
    EXPECT_EQ(render(format_args("{:.0}"_fmt, point)), "x: 3.3, y: 7.2");
    EXPECT_EQ(render(format_args("{:*>30.1}"_fmt, Complex{3.3, -7.2})), "3.3 | - 7.2i");
    EXPECT_EQ(render(format_args("{:+#030}"_fmt, MinMax{-3, 3})), "(-3, 3)");
    EXPECT_EQ(render(format_args("{:^40}"_fmt, Structure{7})), "S[i32] => 7");
}

TEST(DisplayDemoForms, NestedMessageReachesTheSinkPieceByPiece) {
    RecordingSink sink;
    ASSERT_TRUE(write(sink, format_args("Structure {} will print!\n"_fmt, Structure{7})));
    // Equal text is not enough here: `7` must arrive as a piece of its own, between the nested
    // form's literal and the rest of the outer message.
    EXPECT_EQ(sink.calls, (Calls{"Structure ", "S[i32] => ", "7", " will print!\n"}));
    RecordingSink point_sink;
    ASSERT_TRUE(write(point_sink, format_args("{}"_fmt, Complex{3.3, -7.2})));
    // The minus belongs to the literal ` | - `, so -7.2 arrives as the digits of its magnitude:
    // `7`, `.`, `2`.
    EXPECT_EQ(point_sink.calls, (Calls{"3", ".", "3", " | - ", "7", ".", "2", "i"}));
}

TEST(DisplayDemoForms, SinkFailureStopsTheForm) {
    // The sink fails on its fourth call, inside the first coordinate's digits.
    RecordingSink sink{4};
    EXPECT_FALSE(write(sink, format_args("{:?}"_fmt, Point2D{3.3, 7.2})));
    // The exact match also shows that no later piece is recorded after the failure: nothing of y
    // and no closing brace.
    EXPECT_EQ(sink.calls, (Calls{"Point2D", " { ", "x", ": "}));
    RecordingSink display_sink{3};
    EXPECT_FALSE(write(display_sink, format_args("{}"_fmt, Point2D{3.3, 7.2})));
    EXPECT_EQ(display_sink.calls, (Calls{"x: ", "3", "."}));
}

}  // namespace
