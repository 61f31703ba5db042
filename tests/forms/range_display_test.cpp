// Display forms of ranges, pairs and tuples, and `join`. The expected texts are those the C++23
// standard gives for std::format of the same values ([format.range], [format.tuple]) and those
// printf writes for each element of a join.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::check;
using form_tests::show;

// Texts and characters inside a collection come out quoted and escaped, while a text formatted on
// its own stays bare. `n` removes the outermost brackets only, so the inner lists of `nested` keep
// theirs.
TEST(RangeDisplay, ListsSetsMapsAndTuples) {
    const std::vector<int> numbers{1, 2, 3};
    const std::array<int, 2> array{4, 5};
    const int c_array[] = {6, 7};
    // Views the first two elements of `numbers`, so the expected text is "[1, 2]" and not the
    // whole vector.
    const std::span<const int> span{numbers.data(), 2};
    const std::initializer_list<int> braced = {8, 9};
    const std::vector<std::vector<int>> nested{{1, 2}, {}, {3}};
    // The tab and the quotes inside these words are there to be escaped: the tab must come out as
    // a backslash and a t.
    const std::vector<std::string> words{"a", "b c", "tab\there", "say \"hi\""};
    const std::vector<char> letters{'a', '\''};
    const std::map<int, std::string> map{{1, "a"}, {2, "b"}};
    // Given out of order on purpose: std::set iterates in ascending order, so "{1, 2}" is
    // expected.
    const std::set<int> set{2, 1};
    const std::pair<int, std::string> pair{1, "a"};
    const std::tuple<int, double, char, std::string_view> tuple{1, 2.5, 'c', "d"};
    const std::vector<std::pair<int, int>> pairs{{1, 2}, {3, 4}};
    const std::map<std::string, std::vector<int>> map_of_lists{{"k", {1, 2}}};
    check({
        {__LINE__, show("{}"_fmt, numbers), "[1, 2, 3]"},
        {__LINE__, show("{:n}"_fmt, numbers), "1, 2, 3"},
        {__LINE__, show("{} {} {} {}"_fmt, array, c_array, span, braced), "[4, 5] [6, 7] [1, 2] [8, 9]"},
        {__LINE__, show("{}"_fmt, std::vector<int>{}), "[]"},
        {__LINE__, show("{}"_fmt, nested), "[[1, 2], [], [3]]"},
        {__LINE__, show("{:n}"_fmt, nested), "[1, 2], [], [3]"},
        {__LINE__, show("{}"_fmt, words), "[\"a\", \"b c\", \"tab\\there\", \"say \\\"hi\\\"\"]"},
        {__LINE__, show("{}"_fmt, letters), "['a', '\\'']"},
        {__LINE__, show("{}"_fmt, std::vector<bool>{true, false}), "[true, false]"},
        {__LINE__, show("{}"_fmt, std::vector<double>{0.5, 1e20}), "[0.5, 100000000000000000000]"},
        {__LINE__, show("{}"_fmt, map), "{1: \"a\", 2: \"b\"}"},
        {__LINE__, show("{:n}"_fmt, map), "1: \"a\", 2: \"b\""},
        {__LINE__, show("{}"_fmt, set), "{1, 2}"},
        {__LINE__, show("{:n}"_fmt, set), "1, 2"},
        {__LINE__, show("{}"_fmt, pair), "(1, \"a\")"},
        {__LINE__, show("{:n}"_fmt, pair), "1, \"a\""},
        {__LINE__, show("{}"_fmt, tuple), "(1, 2.5, 'c', \"d\")"},
        {__LINE__, show("{}"_fmt, std::tuple<int>{1}), "(1)"},
        {__LINE__, show("{}"_fmt, std::tuple<>{}), "()"},
        {__LINE__, show("{}"_fmt, pairs), "[(1, 2), (3, 4)]"},
        {__LINE__, show("{}"_fmt, map_of_lists), "{\"k\": [1, 2]}"},
        // Character arrays stay texts.
        {__LINE__, show("{}"_fmt, "text"), "text"},
    });
}

// With `?` an option reaches the elements and not the collection as a whole: `{:>3?}` of 1 and 2
// pads each number to three columns and leaves brackets and commas alone.
TEST(RangeDisplay, DebugFormsAreUnchanged) {
    const std::vector<std::string> words{"a"};
    check({
        {__LINE__, show("{:?}"_fmt, std::pair<int, char>{1, 'a'}), "(1, 'a')"},
        {__LINE__, show("{:?}"_fmt, words), "[\"a\"]"},
        {__LINE__, show("{:>3?}"_fmt, std::vector<int>{1, 2}), "[  1,   2]"},
    });
}

// All checks here happen at compile time, so a broken rule stops the build instead of failing a
// run. One element type without a display form, such as a raw `const int*`, takes the display form
// away from the whole vector, map or pair.
TEST(RangeDisplay, OfferedOnlyWhereEveryElementIsDisplayed) {
    static_assert(!Displayable<std::vector<const int*>>);
    static_assert(!Displayable<std::map<int, const void*>>);
    static_assert(!Displayable<std::pair<int, const int*>>);
    // `n` belongs to collections. A number does not offer it, and neither does std::string,
    // although that is a range of characters too.
    static_assert(Offers<std::vector<int>, Unbracketed> && !Offers<int, Unbracketed>);
    static_assert(!Offers<std::string, Unbracketed>);
    // The collection takes no options: `{:>9}` or `{:x}` of a list does not compile.
    static_assert(Display<std::vector<int>>::honoured_options.empty());
    static_assert(!Offers<std::vector<int>, LowerHex>);
}

// Builds the expected text of a join through the C library, independently of the code under test.
// `format` must consume exactly one unsigned value and give a short text. With "%02x", the values
// 10, 255, 0 and ", " the result is "0a, ff, 00".
std::string printf_each(const char* format, std::initializer_list<unsigned> values, const char* separator) {
    std::string all;
    for (const unsigned value : values) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        // A non-empty `all` stands for "not the first value". That holds as long as the first
        // value prints at least one character, which each format used here does.
        if (!all.empty()) all += separator;
        all += text;
    }
    return all;
}

// The options are applied to every element and never to the separator or the joined text as a
// whole. An empty vector gives no text at all, so only the literal brackets around the placeholder
// remain. 1.25 is exact in binary and lies halfway between 1.2 and 1.3; the even digit wins,
// giving "1.2e0".
TEST(Join, TheSpecAppliesToEachElement) {
    const std::vector<std::uint8_t> bytes{10, 255, 0};
    const std::vector<std::string> words{"a", "b"};
    const int c_array[] = {1, 2, 3};
    check({
        {__LINE__, show("{:02x}"_fmt, join(bytes, ", ")), printf_each("%02x", {10, 255, 0}, ", ")},
        {__LINE__, show("{:#X}"_fmt, join(bytes, ":")), "0XA:0XFF:0X0"},
        {__LINE__, show("{:>4}"_fmt, join(bytes, "|")), printf_each("%4u", {10, 255, 0}, "|")},
        {__LINE__, show("{}"_fmt, join(words, " and ")), "a and b"},
        {__LINE__, show("{:?}"_fmt, join(words, ", ")), "\"a\", \"b\""},
        {__LINE__, show("{:.1e}"_fmt, join({1.25, 1500.0}, "; ")), "1.2e0; 1.5e3"},
        {__LINE__, show("[{}]"_fmt, join(std::vector<int>{}, ", ")), "[]"},
        {__LINE__, show("{}"_fmt, join(c_array, "")), "123"},
        {__LINE__, show("{:+}"_fmt, join({1, -2}, " ")), "+1 -2"},
    });
    // A join offers what its element type offers: no hexadecimal for strings, and for bytes
    // exactly the options that std::uint8_t honours.
    static_assert(!Offers<decltype(join(words, ",")), LowerHex>);
    static_assert(Display<decltype(join(bytes, ","))>::honoured_options ==
                  Display<std::uint8_t>::honoured_options);
}

// Three elements and two separators make five calls, so `k` puts the failure at each of them in
// turn. A call count of exactly `k` shows that the failing call was the last one and that nothing
// was written after it.
TEST(Join, AFailingSinkStopsTheWalk) {
    const std::vector<int> values{1, 2, 3};
    for (std::size_t k = 1; k <= 5; ++k) {
        testing::RecordingSink sink{k};
        EXPECT_TRUE(write(sink, format_args("{}"_fmt, join(values, ", "))).is_error()) << k;
        EXPECT_EQ(sink.calls.size(), k) << k;
    }
}

}  // namespace
}  // namespace pexora
