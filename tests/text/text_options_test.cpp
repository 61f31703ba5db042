// Width, fill, alignment and precision on both forms of every text type. Each expected text
// follows from the rules alone:
//   - precision keeps the first p scalar values of the text; in the debug form the cut comes
//     before escaping, so an escape is never split;
//   - width counts the scalar values of what is written: for the debug form the two quotes
//     and every character of every escape; a shorter output is padded with the fill,
//     left-aligned unless an alignment is given, the odd fill character after it when centred.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

template <FixedString S, class... Ts>
std::string show(FormatString<S> format, const Ts&... values) {
    return testing::render(format_args(format, values...));
}

struct Row {
    int line;
    std::string got;
    std::string expected;
};

void check(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

std::string spaces(std::size_t count) { return std::string(count, ' '); }

// A program type whose debug form has one text field: the field takes the options.
struct Name {
    std::string_view text;
};

}  // namespace

template <>
struct Debug<Name> {
    static Result fmt(const Name& n, Formatter& f) { return debug_tuple(f, "Name", n.text); }
};

namespace {

using sv = std::string_view;

TEST(TextOptions, DebugWidthAndAlignment) {
    check({
        {__LINE__, show("{:?}"_fmt, sv{"abc"}), "\"abc\""},
        {__LINE__, show("{:8?}"_fmt, sv{"abc"}), "\"abc\"   "},
        {__LINE__, show("{:<8?}"_fmt, sv{"abc"}), "\"abc\"   "},
        {__LINE__, show("{:>8?}"_fmt, sv{"abc"}), "   \"abc\""},
        {__LINE__, show("{:^8?}"_fmt, sv{"abc"}), " \"abc\"  "},
        {__LINE__, show("{:^9?}"_fmt, sv{"abc"}), "  \"abc\"  "},
        {__LINE__, show("{:*^8?}"_fmt, sv{"abc"}), "*\"abc\"**"},
        {__LINE__, show("{:6?}"_fmt, sv{"abc"}), "\"abc\" "},
        {__LINE__, show("{:5?}"_fmt, sv{"abc"}), "\"abc\""},
        {__LINE__, show("{:3?}"_fmt, sv{"abc"}), "\"abc\""},
        {__LINE__, show("{:1?}"_fmt, sv{"abc"}), "\"abc\""},
        {__LINE__, show("{:>20?}"_fmt, sv{"x"}), spaces(17) + "\"x\""},
        {__LINE__, show("{:40?}|"_fmt, sv{"x"}), "\"x\"" + spaces(37) + "|"},
        {__LINE__, show("{:4?}"_fmt, sv{""}), "\"\"  "},
        {__LINE__, show("{:^5?}"_fmt, sv{""}), " \"\"  "},
        {__LINE__, show("{:>2?}"_fmt, sv{""}), "\"\""},
        {__LINE__, show("{:>9?}"_fmt, sv{"it's"}), "   \"it's\""},
        {__LINE__, show("{0:>6?}|{0:<6}|{0:^6?}"_fmt, sv{"ab"}), "  \"ab\"|ab    | \"ab\" "},
    });
}

TEST(TextOptions, DebugWidthCountsEscapes) {
    check({
        {__LINE__, show("{:8?}"_fmt, sv{"a\nb"}), "\"a\\nb\"  "},
        {__LINE__, show("{:6?}"_fmt, sv{"a\nb"}), "\"a\\nb\""},
        {__LINE__, show("{:>10?}"_fmt, sv{"\t"}), spaces(6) + "\"\\t\""},
        {__LINE__, show("{:6?}"_fmt, sv{"\\"}), "\"\\\\\"  "},
        {__LINE__, show("{:-^10?}"_fmt, sv{"a\"b"}), "--\"a\\\"b\"--"},
        {__LINE__, show("{:>9?}"_fmt, sv{"\x1b"}), " \"\\u{1b}\""},
        {__LINE__, show("{:>12?}"_fmt, sv{"\u00a0"}), "    \"\\u{a0}\""},
        {__LINE__, show("{:>12?}"_fmt, sv{"\U0010FFFF"}), "\"\\u{10ffff}\""},
        {__LINE__, show("{:>13?}"_fmt, sv{"\U0010FFFF"}), " \"\\u{10ffff}\""},
        {__LINE__, show("{:^14?}"_fmt, sv{"e\u0301"}), "  \"e\\u{301}\"  "},
        {__LINE__, show("{:<11?}|"_fmt, sv{std::string_view{"\0\r", 2}}), "\"\\0\\r\"" + spaces(5) + "|"},
        // Characters that stand for themselves count one each, whatever their byte length.
        {__LINE__, show("{:6?}"_fmt, sv{"h\u00e9\u00e9"}), "\"h\u00e9\u00e9\" "},
        {__LINE__, show("{:>4?}"_fmt, sv{"\U0001F600"}), " \"\U0001F600\""},
        {__LINE__, show("{:>7?}"_fmt, sv{"\u00e9\n"}), "  \"\u00e9\\n\""},
    });
}

TEST(TextOptions, DebugFillCharacters) {
    check({
        {__LINE__, show("{:\u00e9<7?}"_fmt, sv{"ab"}), "\"ab\"\u00e9\u00e9\u00e9"},
        {__LINE__, show("{:\U0001F600^7?}"_fmt, sv{"ab"}), "\U0001F600\"ab\"\U0001F600\U0001F600"},
        {__LINE__, show("{:\u2192>5?}"_fmt, sv{"\u2192"}), "\u2192\u2192\"\u2192\""},
        {__LINE__, show("{:\"^6?}"_fmt, sv{"\""}), "\"\"\\\"\"\""},
        {__LINE__, show("{:\\>7?}"_fmt, sv{"\\"}), "\\\\\\\"\\\\\""},
        {__LINE__, show("{:0>5?}"_fmt, sv{"1"}), "00\"1\""},
    });
}

TEST(TextOptions, DebugPrecisionCutsBeforeEscaping) {
    check({
        {__LINE__, show("{:.2?}"_fmt, sv{"abc"}), "\"ab\""},
        {__LINE__, show("{:.0?}"_fmt, sv{"abc"}), "\"\""},
        {__LINE__, show("{:.3?}"_fmt, sv{"abc"}), "\"abc\""},
        {__LINE__, show("{:.5?}"_fmt, sv{"abc"}), "\"abc\""},
        {__LINE__, show("{:.1?}"_fmt, sv{""}), "\"\""},
        {__LINE__, show("{:.2?}"_fmt, sv{"\n\tx"}), "\"\\n\\t\""},
        {__LINE__, show("{:.1?}"_fmt, sv{"\U0010FFFFab"}), "\"\\u{10ffff}\""},
        {__LINE__, show("{:.1?}"_fmt, sv{"\u00e9\U0001F600"}), "\"\u00e9\""},
        {__LINE__, show("{:.2?}"_fmt, sv{"\u00e9\U0001F600z"}), "\"\u00e9\U0001F600\""},
        // A combining mark is a scalar value of its own: the cut may fall between it and its base.
        {__LINE__, show("{:.1?}"_fmt, sv{"e\u0301x"}), "\"e\""},
        {__LINE__, show("{:.2?}"_fmt, sv{"e\u0301x"}), "\"e\\u{301}\""},
        // Precision first, then the width over what is left, escapes counted.
        {__LINE__, show("{:6.2?}"_fmt, sv{"abc"}), "\"ab\"  "},
        {__LINE__, show("{:>6.2?}"_fmt, sv{"abc"}), "  \"ab\""},
        {__LINE__, show("{:>10.2?}"_fmt, sv{"a\nb"}), spaces(5) + "\"a\\n\""},
        {__LINE__, show("{:^11.3?}"_fmt, sv{"\"\"\"\""}), " \"\\\"\\\"\\\"\"  "},
        {__LINE__, show("{:*^4.0?}"_fmt, sv{"abc"}), "*\"\"*"},
    });
}

TEST(TextOptions, DisplayFormOfEveryTextType) {
    const std::string owned = "h\u00e9llo";
    const char* const c_text = "abc";
    char mutable_text[] = "xyz";
    char* const mutable_pointer = mutable_text;
    const char array[8] = "ab";  // NULs fill the rest: the text ends at the first
    check({
        {__LINE__, show("{}"_fmt, owned), "h\u00e9llo"},
        {__LINE__, show("{:>7}"_fmt, owned), "  h\u00e9llo"},
        {__LINE__, show("{:.2}"_fmt, owned), "h\u00e9"},
        {__LINE__, show("{:\u00e9^6.1}"_fmt, owned), "\u00e9\u00e9h\u00e9\u00e9\u00e9"},
        {__LINE__, show("{}"_fmt, c_text), "abc"},
        {__LINE__, show("{:^7}"_fmt, c_text), "  abc  "},
        {__LINE__, show("{:.1}"_fmt, c_text), "a"},
        {__LINE__, show("{:>4.2}|"_fmt, c_text), "  ab|"},
        {__LINE__, show("{}"_fmt, mutable_pointer), "xyz"},
        {__LINE__, show("{:*<6}"_fmt, mutable_pointer), "xyz***"},
        {__LINE__, show("{}|"_fmt, array), "ab|"},
        {__LINE__, show("{:>4}|"_fmt, array), "  ab|"},
        {__LINE__, show("{:.1}"_fmt, "literal"), "l"},
        // The display form escapes nothing: a line feed is one scalar value like any other.
        {__LINE__, show("{:>4}"_fmt, sv{"a\nb"}), " a\nb"},
    });
}

TEST(TextOptions, DebugFormOfEveryTextType) {
    const std::string owned = "a\tb";
    const char* const c_text = "xyz";
    char mutable_text[] = "say \"hi\"";
    char* const mutable_pointer = mutable_text;
    const char array[8] = "a\tb";
    check({
        {__LINE__, show("{:?}"_fmt, owned), "\"a\\tb\""},
        {__LINE__, show("{:>7?}"_fmt, owned), " \"a\\tb\""},
        {__LINE__, show("{:.1?}"_fmt, owned), "\"a\""},
        {__LINE__, show("{:?}"_fmt, c_text), "\"xyz\""},
        {__LINE__, show("{:.1?}"_fmt, c_text), "\"x\""},
        {__LINE__, show("{:_>6?}"_fmt, c_text), "_\"xyz\""},
        {__LINE__, show("{:?}"_fmt, mutable_pointer), "\"say \\\"hi\\\"\""},
        {__LINE__, show("{:14?}|"_fmt, mutable_pointer), "\"say \\\"hi\\\"\"  |"},
        {__LINE__, show("{:>8?}"_fmt, array), "  \"a\\tb\""},
        {__LINE__, show("{:^7.2?}"_fmt, "abcd"), " \"ab\"  "},
    });
}

TEST(TextOptions, FieldsOfCompositesTakeTheOptions) {
    check({
        {__LINE__, show("{:?}"_fmt, Name{"ab"}), "Name(\"ab\")"},
        {__LINE__, show("{:>6?}"_fmt, Name{"ab"}), "Name(  \"ab\")"},
        {__LINE__, show("{:.1?}"_fmt, Name{"a\nb"}), "Name(\"a\")"},
        {__LINE__, show("{:*<8.2?}"_fmt, Name{"a\nb"}), "Name(\"a\\n\"***)"},
        {__LINE__, show("{:#?}"_fmt, Name{"a\nb"}), "Name(\n    \"a\\nb\",\n)"},
        {__LINE__, show("{:>#7?}"_fmt, Name{"ab"}), "Name(\n       \"ab\",\n)"},
    });
}

}  // namespace
}  // namespace pexora
