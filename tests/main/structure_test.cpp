/*
 * Checks the debug forms of `Structure` and `Deep`, first as finished text and then as the
 * sequence of calls that reaches the sink. Text checks go through `debug_text`, which renders a
 * one-placeholder message. The call checks build a `Formatter` over a `RecordingSink` and call
 * `Debug<Deep>::fmt` directly, so that single writes and failures can be seen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "main/src/structure.hpp"
#include "tests/support/recording_sink.hpp"

namespace {

using debug_demo::Deep;
using debug_demo::Structure;
using pexora::testing::RecordingSink;
using Calls = std::vector<std::string>;
using namespace pexora::literals;

// The edge case for sign handling: its magnitude, 2147483648, does not fit in std::int32_t.
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();

template <class T>
std::string debug_text(const T& value) {
    return pexora::testing::render(pexora::format_args("{:?}"_fmt, value));
}

TEST(DebugDemoForms, Structure) {
    EXPECT_EQ(debug_text(Structure{3}), "Structure(3)");
    EXPECT_EQ(debug_text(Structure{-3}), "Structure(-3)");
    EXPECT_EQ(debug_text(Structure{0}), "Structure(0)");
    EXPECT_EQ(debug_text(Structure{int32_min}), "Structure(-2147483648)");
    EXPECT_EQ(debug_text(Structure{std::numeric_limits<std::int32_t>::max()}), "Structure(2147483647)");
}

TEST(DebugDemoForms, DeepWrapsStructureUnchanged) {
    EXPECT_EQ(debug_text(Deep{Structure{7}}), "Deep(Structure(7))");
    EXPECT_EQ(debug_text(Deep{Structure{-3}}), "Deep(Structure(-3))");
    EXPECT_EQ(debug_text(Deep{Structure{int32_min}}), "Deep(Structure(-2147483648))");
    // Compares the two forms with each other instead of with fixed texts, so the wrapper may add
    // nothing but its name and parentheses.
    for (const std::int32_t v : {0, 1, -1, 12, int32_min}) {
        EXPECT_EQ(debug_text(Deep{Structure{v}}), "Deep(" + debug_text(Structure{v}) + ")") << v;
    }
}

TEST(DebugDemoForms, CallSequence) {
    RecordingSink sink;
    pexora::Formatter f{sink};
    EXPECT_TRUE(pexora::Debug<Deep>::fmt(Deep{Structure{-3}}, f));
    // The minus sign arrives as a call of its own, apart from the digits; "char:" marks it in the
    // record.
    EXPECT_EQ(sink.calls, (Calls{"Deep", "(", "Structure", "(", "char:-", "3", ")", ")"}));
}

TEST(DebugDemoForms, FailureTravelsUpThroughDeep) {
    // Failing at each call in turn: the form stops there and yields the failure.
    for (std::size_t k = 1; k <= 8; ++k) {
        RecordingSink sink{k};
        pexora::Formatter f{sink};
        EXPECT_TRUE(pexora::Debug<Deep>::fmt(Deep{Structure{-3}}, f).is_error()) << k;
        EXPECT_EQ(sink.calls.size(), k) << k;
    }
}

TEST(DebugDemoForms, TextsByStatedPosition) {
    // Positions count from zero and are used out of order: `{1:?}` takes `b`, so "Ebrazel" is
    // printed first.
    const std::string_view a = "Wendrax", b = "Ebrazel", c = "actor's";
    EXPECT_EQ(pexora::testing::render(pexora::format_args("{1:?} {0:?} is the {2:?} name.\n"_fmt, a, b, c)),
              "\"Ebrazel\" \"Wendrax\" is the \"actor's\" name.\n");
    EXPECT_EQ(pexora::testing::render(pexora::format_args("{0:?} {1:?}"_fmt, "a\"b", "c\\d")),
              R"("a\"b" "c\\d")");
}

}  // namespace
