/*
 * Checks that debug_tuple and debug_struct make an exact sequence of sink calls and stop at the
 * first one that fails. A helper renders through a Formatter over a RecordingSink and returns the
 * recorded pieces, so a test can compare how the output is split and not just the joined text. Two
 * small types, one inside the other, show a tuple nesting through the same Formatter. The last
 * test sets the typed tuple against the one over bound fields, under several options and at each
 * failure point.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;
using Calls = std::vector<std::string>;

struct Structure {
    int value;
};
struct Deep {
    Structure inner;
};

}  // namespace

// The unnamed namespace is closed first because a specialization of pexora::Debug cannot be
// declared inside it.
template <>
struct Debug<Structure> {
    static Result fmt(const Structure& s, Formatter& f) { return debug_tuple(f, "Structure", s.value); }
};
template <>
struct Debug<Deep> {
    static Result fmt(const Deep& d, Formatter& f) { return debug_tuple(f, "Deep", d.inner); }
};

namespace {

// fail_at counts calls from 1, and 0 lets them all succeed. The failing call is recorded too, so a
// failure at call 5 leaves five entries.
template <class Render>
Calls calls_of(Render render, std::size_t fail_at = 0, bool* failed = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink};
    const Result r = render(f);
    if (failed) *failed = r.is_error();
    return sink.calls;
}

TEST(DebugTuple, TwoFields) {
    const long a = 0, b = 14;
    EXPECT_EQ(calls_of([&](Formatter& f) { return debug_tuple(f, "MinMax", a, b); }),
              (Calls{"MinMax", "(", "0", ", ", "14", ")"}));
}

// The trailing comma marks a one-element tuple, so (5,) differs from a 5 in parentheses. The empty
// name still makes a call of its own.
TEST(DebugTuple, EmptyNameOneFieldAddsComma) {
    const int a = 5;
    EXPECT_EQ(calls_of([&](Formatter& f) { return debug_tuple(f, "", a); }), (Calls{"", "(", "5", ",", ")"}));
}

TEST(DebugTuple, EmptyNameTwoFieldsHasNoTrailingComma) {
    const int a = 5, b = 6;
    EXPECT_EQ(calls_of([&](Formatter& f) { return debug_tuple(f, "", a, b); }),
              (Calls{"", "(", "5", ", ", "6", ")"}));
}

TEST(DebugTuple, NestsWithTheSameFormatter) {
    const Deep deep{{7}};
    RecordingSink sink;
    Formatter f{sink};
    ASSERT_TRUE(Debug<Deep>::fmt(deep, f));
    EXPECT_EQ(sink.text(), "Deep(Structure(7))");
}

TEST(DebugTuple, FieldsSeeTheOptionsPunctuationDoesNot) {
    const int a = 1;
    RecordingSink sink;
    Formatter f{sink, FormattingOptions{}.with_debug_upper_hex()};
    const int big = 255;
    // Both fields are rendered in hexadecimal: 1 reads the same in either base, while 255 becomes
    // FF.
    ASSERT_TRUE(debug_tuple(f, "T", a, big));
    EXPECT_EQ(sink.text(), "T(1, FF)");
}

TEST(DebugStruct, TwoFields) {
    const int x = 3, y = -7;
    EXPECT_EQ(calls_of([&](Formatter& f) {
                  // The minus sign of -7 reaches the sink as a single character, recorded as
                  // "char:-", before its digits.
                  return debug_struct(f, "Point", {field("x", x), field("y", y)});
              }),
              (Calls{"Point", " { ", "x", ": ", "3", ", ", "y", ": ", "char:-", "7", " }"}));
}

TEST(DebugStruct, FirstValueFailingStopsEverything) {
    // Calls: "Point", " { ", "x", ": ", "char:-" (fails).
    const int x = -3, y = 4;
    bool failed = false;
    const Calls calls = calls_of(
        [&](Formatter& f) {
            return debug_struct(f, "Point", {field("x", x), field("y", y)});
        },
        5, &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(calls, (Calls{"Point", " { ", "x", ": ", "char:-"}));
}

TEST(DebugStruct, FailureAtEveryCallIsFinal) {
    const int x = -3, y = 4;
    const Calls all{"Point", " { ", "x", ": ", "char:-", "3", ", ", "y", ": ", "4", " }"};
    // Each of the 11 calls is made to fail in turn; the run must report an error and record the
    // first k calls with nothing after them.
    for (std::size_t k = 1; k <= all.size(); ++k) {
        bool failed = false;
        const Calls calls = calls_of(
            [&](Formatter& f) {
                return debug_struct(f, "Point", {field("x", x), field("y", y)});
            },
            k, &failed);
        EXPECT_TRUE(failed) << k;
        EXPECT_EQ(calls, Calls(all.begin(), all.begin() + std::ptrdiff_t(k))) << k;
    }
}

// The typed `debug_tuple` and the one over bound fields cannot be told apart: the same calls
// under every kind of option, and the same last call when the sink fails at any of them.
TEST(DebugTuple, TypedFieldsMakeTheCallsOfBoundFields) {
    const int negative = -3;
    const long wide = 14;
    const Deep deep{{7}};
    const std::string_view text = "a\"b";
    const FormattingOptions none{};
    const FormattingOptions options[] = {none, none.with_align(Alignment::right).with_width(4),
                                         none.with_debug_lower_hex().with_alternate(), none.with_alternate(),
                                         none.with_sign_plus().with_sign_aware_zero_pad().with_width(5)};
    // typed ignores the span, so the caller must give bound the same fields in the same order.
    const auto compare = [&](std::string_view name, auto typed, std::span<const Argument> bound) {
        for (const FormattingOptions& o : options) {
            const auto run = [&](auto render, std::size_t fail_at) {
                RecordingSink sink{fail_at};
                Formatter f{sink, o};
                const bool rendered = static_cast<bool>(render(f));
                // Calls and outcome are compared as a pair, so equal output with a different
                // result is still a mismatch.
                return std::pair{sink.calls, rendered};
            };
            const auto with_bound = [&](Formatter& f) { return debug_tuple(f, name, bound); };
            // The run without a failure gives the expected calls and also their number, which sets
            // how many failure points are tried.
            const auto whole = run(with_bound, 0);
            EXPECT_EQ(run(typed, 0), whole) << name;
            for (std::size_t k = 1; k <= whole.first.size(); ++k)
                EXPECT_EQ(run(typed, k), run(with_bound, k)) << name << " failing at call " << k;
        }
    };
    const Argument one[] = {Argument::new_debug(negative)};
    compare(
        "", [&](Formatter& f) { return debug_tuple(f, "", negative); }, one);
    compare(
        "Name", [&](Formatter& f) { return debug_tuple(f, "Name", negative); }, one);
    const Argument mixed[] = {Argument::new_debug(negative), Argument::new_debug(wide),
                              Argument::new_debug(deep), Argument::new_debug(text)};
    compare(
        "Mixed", [&](Formatter& f) { return debug_tuple(f, "Mixed", negative, wide, deep, text); }, mixed);
    compare(
        "", [&](Formatter& f) { return debug_tuple(f, "", negative, wide, deep, text); }, mixed);
    // With no fields, the bound side gets an empty span and the typed side just the name.
    compare("Empty", [&](Formatter& f) { return debug_tuple(f, "Empty"); }, {});
}

}  // namespace
}  // namespace pexora
