// The pretty layout of the composite debug forms (`{:#?}`) and the indenting sink under it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pexora/fmt/core/indenting_sink.hpp"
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
struct Point {
    int x, y;
};
struct Single {
    int value;
};
// One level of a nest of any depth: `N(child)`, or the leaf 7.
struct Nest {
    // Not owned. Null marks the leaf, where the recursion of the debug form ends.
    const Nest* child;
};

}  // namespace

// A specialisation must be declared in a namespace that encloses the primary template, so the
// unnamed namespace closes before these and reopens after them.
template <>
struct Debug<Structure> {
    static Result fmt(const Structure& s, Formatter& f) { return debug_tuple(f, "Structure", s.value); }
};
template <>
struct Debug<Deep> {
    static Result fmt(const Deep& d, Formatter& f) { return debug_tuple(f, "Deep", d.inner); }
};
template <>
struct Debug<Point> {
    static Result fmt(const Point& p, Formatter& f) {
        return debug_struct(f, "Point", {field("x", p.x), field("y", p.y)});
    }
};
template <>
struct Debug<Nest> {
    static Result fmt(const Nest& n, Formatter& f) {
        if (n.child == nullptr) return f.write_str("7");
        return debug_tuple(f, "N", *n.child);
    }
};
template <>
struct Debug<Single> {
    static Result fmt(const Single& s, Formatter& f) { return debug_tuple(f, "", s.value); }
};

namespace {

const FormattingOptions pretty = FormattingOptions{}.with_alternate();

// Calls the form directly and returns what the sink recorded, after a failure as well. With
// fail_at 0 every call succeeds; k makes the kth call fail, counting from 1, and failed, when
// given, receives the outcome.
template <class T>
Calls debug_calls(const T& value, const FormattingOptions& options, std::size_t fail_at = 0,
                  bool* failed = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink, options};
    const Result r = Debug<T>::fmt(value, f);
    if (failed) *failed = r.is_error();
    return sink.calls;
}

// Indentation waits for the first character of a line. The "c" continues the line that "b" left
// open and gets none, the empty line goes out as a bare line feed, and the line state carries over
// from write_str to write_char.
TEST(IndentingSink, IndentsEveryLineButEmptyOnes) {
    RecordingSink sink;
    IndentingSink indented{sink};
    ASSERT_TRUE(indented.write_str("a\nb"));
    ASSERT_TRUE(indented.write_str("c\n\nd\n"));
    ASSERT_TRUE(indented.write_char(U'\u00e9'));
    EXPECT_EQ(sink.calls,
              (Calls{"    ", "a\n", "    ", "b", "c\n", "\n", "    ", "d\n", "    ", "char:\u00e9"}));
}

TEST(IndentingSink, NestedAdaptersIndentTwice) {
    RecordingSink sink;
    IndentingSink outer{sink};
    // The cast picks the constructor that wraps a TextSink; a plain outer would match the copy
    // constructor better and not add a level.
    IndentingSink inner{static_cast<TextSink&>(outer)};
    ASSERT_TRUE(inner.write_str("x\ny"));
    EXPECT_EQ(sink.text(), "        x\n        y");
}

TEST(IndentingSink, AnInnerAdapterMadeMidLineIndentsItsOwnLevel) {
    RecordingSink sink;
    IndentingSink outer{sink};
    ASSERT_TRUE(outer.write_str("a"));
    IndentingSink inner{static_cast<TextSink&>(outer)};
    // The outer sink is in mid-line after "a", but the inner one starts its own line. So "x" gets
    // only the inner four spaces, while "y", at a line start for both, gets two indentation calls.
    EXPECT_EQ(inner.depth(), 2u);
    ASSERT_TRUE(inner.write_str("x\ny"));
    EXPECT_EQ(sink.calls, (Calls{"    ", "a", "    ", "x\n", "    ", "    ", "y"}));
}

TEST(IndentingSink, ForwardsFailureAndWritesNoMore) {
    RecordingSink sink{2};
    IndentingSink indented{sink};
    EXPECT_TRUE(indented.write_str("a\nb\nc").is_error());
    EXPECT_EQ(sink.calls, (Calls{"    ", "a\n"}));
}

TEST(PrettyLayout, TupleCalls) {
    const Structure s{7};
    EXPECT_EQ(debug_calls(s, pretty), (Calls{"Structure", "(\n", "    ", "7", ",\n", ")"}));
}

TEST(PrettyLayout, StructCalls) {
    // The negative number takes two calls: the sign through write_char, recorded with the char:
    // prefix, then the digits.
    const Point p{3, -7};
    EXPECT_EQ(debug_calls(p, pretty), (Calls{"Point", " {\n", "    ", "x", ": ", "3", ",\n", "    ", "y",
                                             ": ", "char:-", "7", ",\n", "}"}));
}

TEST(PrettyLayout, NestingIndentsFourMorePerLevel) {
    const Deep deep{{7}};
    RecordingSink sink;
    Formatter f{sink, pretty};
    ASSERT_TRUE(Debug<Deep>::fmt(deep, f));
    EXPECT_EQ(sink.text(), "Deep(\n    Structure(\n        7,\n    ),\n)");
}

// The calls of a nest `depth` levels deep, as the layout's rules give them: each line written at
// level k starts with k separate indentation calls.
Calls nest_calls(std::size_t depth) {
    Calls calls;
    const auto line_start = [&calls](std::size_t level, std::string first) {
        calls.insert(calls.end(), level, "    ");
        calls.push_back(std::move(first));
    };
    for (std::size_t level = 0; level < depth; ++level) {
        line_start(level, "N");
        calls.push_back("(\n");
    }
    line_start(depth, "7");
    // Testing before the decrement lets the unsigned level run from depth - 1 down to 0 without
    // wrapping inside the body. For depth 2 the closing brackets get one indentation call, then
    // none.
    for (std::size_t level = depth; level-- > 0;) {
        calls.push_back(",\n");
        line_start(level, ")");
    }
    return calls;
}

TEST(PrettyLayout, DeepNestsMakeTheCallsOfTheRules) {
    for (const std::size_t depth :
         {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{64}, std::size_t{300}}) {
        // Sized in full before linking, because growth would move the nodes and leave the child
        // pointers dangling. The extra last element keeps its null child as the leaf.
        std::vector<Nest> levels(depth + 1, Nest{nullptr});
        for (std::size_t i = 0; i < depth; ++i)
            levels[i].child = &levels[i + 1];
        EXPECT_EQ(debug_calls(levels[0], pretty), nest_calls(depth)) << depth;
    }
}

TEST(PrettyLayout, EmptyNameOneFieldEndsInTheFieldComma) {
    const Single single{5};
    // The plain layout adds a comma after a lone field under an empty name. In the pretty layout
    // the field's usual comma serves, so no second one appears.
    EXPECT_EQ(debug_calls(single, FormattingOptions{}), (Calls{"", "(", "5", ",", ")"}));
    EXPECT_EQ(debug_calls(single, pretty), (Calls{"", "(\n", "    ", "5", ",\n", ")"}));
}

TEST(PrettyLayout, WithoutFieldsAsThePlainLayout) {
    RecordingSink sink;
    Formatter f{sink, pretty};
    ASSERT_TRUE(debug_struct(f, "Unit", {}));
    ASSERT_TRUE(debug_tuple(f, "Empty", std::span<const Argument>{}));
    EXPECT_EQ(sink.calls, (Calls{"Unit", "Empty", "(", ")"}));
}

TEST(PrettyLayout, FailsCleanlyOnEveryCall) {
    // The negative values put a write_char among the calls, so its failure has to be passed on as
    // well as that of write_str.
    const Deep deep{{-7}};
    const Point point{1, -2};
    for (const bool nested : {true, false}) {
        const Calls all = nested ? debug_calls(deep, pretty) : debug_calls(point, pretty);
        for (std::size_t k = 1; k <= all.size(); ++k) {
            bool failed = false;
            const Calls calls =
                nested ? debug_calls(deep, pretty, k, &failed) : debug_calls(point, pretty, k, &failed);
            EXPECT_TRUE(failed) << k;
            // The kth call is recorded although it fails, so the expected calls are the first k of
            // the full run: no closing bracket or line feed may follow the failure.
            EXPECT_EQ(calls, Calls(all.begin(), all.begin() + std::ptrdiff_t(k))) << k;
        }
    }
}

}  // namespace
}  // namespace pexora
