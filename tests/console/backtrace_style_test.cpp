/*
 * Pins down how a backtrace style is chosen, from a variable's text and from a failure count.
 */
#include <gtest/gtest.h>

#include "pexora/console/backtrace_style.hpp"

namespace pexora::detail {
namespace {

TEST(BacktraceStyle, FromTheVariable) {
    EXPECT_EQ(style_from_variable(nullptr), BacktraceStyle::off);
    EXPECT_EQ(style_from_variable("0"), BacktraceStyle::off);
    EXPECT_EQ(style_from_variable("full"), BacktraceStyle::full);
    EXPECT_EQ(style_from_variable("1"), BacktraceStyle::brief);
    EXPECT_EQ(style_from_variable(""), BacktraceStyle::brief);
    // Case matters: "FULL" is not taken for "full" and gets the same brief style as "1".
    EXPECT_EQ(style_from_variable("FULL"), BacktraceStyle::brief);
}

TEST(BacktraceStyle, SecondFailureOfAThreadIsAlwaysFull) {
    EXPECT_EQ(backtrace_style(2), BacktraceStyle::full);
}

}  // namespace
}  // namespace pexora::detail
