// Collections, pairs and tuples in their debug forms, plain and pretty.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::calls;
using form_tests::check;
using form_tests::show;
using Calls = std::vector<std::string>;

// Each kind of sequence must give the same bracketed list, whether it owns its elements, only
// views them or is a built-in array. Elements use their own debug forms, which is why nested lists
// work and characters come out quoted.
TEST(ContainerForms, ListsOfEveryKind) {
    const std::vector<int> vector{1, 2, 3};
    const std::array<int, 3> array{4, 5, 6};
    const int c_array[] = {7, 8};
    const int matrix[2][2] = {{1, 2}, {3, 4}};
    // Views only the first two elements of the vector, so the expected list stops before the 3.
    const std::span<const int> span{vector.data(), 2};
    const std::deque<std::int8_t> deque{-1, 0};
    const std::vector<int> empty;
    const std::vector<std::vector<int>> nested{{1}, {}, {2, 3}};
    // Reading an element of vector<bool> gives a proxy object rather than a bool reference, so
    // this row checks that such elements still print as true and false.
    const std::vector<bool> bits{true, false};
    const std::vector<char> letters{'a', '\''};
    // A std::array of char is a list of characters, unlike the built-in char arrays in the next
    // test, which are texts.
    const std::array<char, 2> char_array{'o', 'k'};
    check({
        {__LINE__, show("{:?}"_fmt, vector), "[1, 2, 3]"},
        {__LINE__, show("{:?}"_fmt, array), "[4, 5, 6]"},
        {__LINE__, show("{:?}"_fmt, c_array), "[7, 8]"},
        {__LINE__, show("{:?}"_fmt, matrix), "[[1, 2], [3, 4]]"},
        {__LINE__, show("{:?}"_fmt, span), "[1, 2]"},
        {__LINE__, show("{:?}"_fmt, deque), "[-1, 0]"},
        {__LINE__, show("{:?}"_fmt, empty), "[]"},
        {__LINE__, show("{:?}"_fmt, nested), "[[1], [], [2, 3]]"},
        {__LINE__, show("{:?}"_fmt, bits), "[true, false]"},
        {__LINE__, show("{:?}"_fmt, letters), "['a', '\\'']"},
        {__LINE__, show("{:?}"_fmt, char_array), "['o', 'k']"},
    });
}

TEST(ContainerForms, TextsInsideAreQuotedAndCharArraysAreTexts) {
    const std::vector<std::string> words{"a", "say \"hi\"", ""};
    const std::vector<std::string_view> views{"tab\t", "\u00e9"};
    const char text[] = "text";
    // Each row holds two letters and the terminating null, and the null must not show up in the
    // output. The outer array is still a list.
    const char texts[2][3] = {"ab", "cd"};
    check({
        {__LINE__, show("{:?}"_fmt, words), "[\"a\", \"say \\\"hi\\\"\", \"\"]"},
        {__LINE__, show("{:?}"_fmt, views), "[\"tab\\t\", \"\u00e9\"]"},
        {__LINE__, show("{:?}"_fmt, text), "\"text\""},
        {__LINE__, show("{}"_fmt, text), "text"},
        {__LINE__, show("{:?}"_fmt, texts), "[\"ab\", \"cd\"]"},
    });
}

TEST(ContainerForms, SetsAndMaps) {
    // Given out of order on purpose: std::set sorts its elements, so the output is 1, 2, 3.
    const std::set<int> set{3, 1, 2};
    const std::multiset<int> multiset{1, 1};
    // The unordered containers here hold a single entry because their iteration order is
    // unspecified, and with more entries the expected text could not be fixed.
    const std::unordered_set<int> one{42};
    const std::set<std::string> empty_set;
    const std::map<std::string, int> map{{"b", 2}, {"a", 1}};
    // Entries with equal keys keep their insertion order in a multimap, so 'x' comes before 'y' on
    // any conforming library.
    const std::multimap<int, char> multimap{{1, 'x'}, {1, 'y'}};
    const std::unordered_map<int, std::vector<int>> one_entry{{7, {1, 2}}};
    const std::map<int, std::map<int, int>> nested{{1, {{2, 3}}}, {4, {}}};
    const std::map<int, int> empty_map;
    check({
        {__LINE__, show("{:?}"_fmt, set), "{1, 2, 3}"},
        {__LINE__, show("{:?}"_fmt, multiset), "{1, 1}"},
        {__LINE__, show("{:?}"_fmt, one), "{42}"},
        {__LINE__, show("{:?}"_fmt, empty_set), "{}"},
        {__LINE__, show("{:?}"_fmt, map), "{\"a\": 1, \"b\": 2}"},
        {__LINE__, show("{:?}"_fmt, multimap), "{1: 'x', 1: 'y'}"},
        {__LINE__, show("{:?}"_fmt, one_entry), "{7: [1, 2]}"},
        {__LINE__, show("{:?}"_fmt, nested), "{1: {2: 3}, 4: {}}"},
        {__LINE__, show("{:?}"_fmt, empty_map), "{}"},
    });
}

TEST(ContainerForms, PairsAndTuples) {
    const std::pair<int, std::string> pair{1, "a"};
    const std::tuple<int, std::string_view, bool> triple{1, "a", true};
    // One element gives "(5)" with no trailing comma, so the text looks the same as a
    // parenthesized number.
    const std::tuple<int> single{5};
    const std::tuple<> none;
    const std::vector<std::pair<int, char>> pairs{{1, 'a'}, {2, 'b'}};
    // The const first member matches the shape of a map's entries.
    const std::pair<const int, std::tuple<int, int>> nested{0, {1, 2}};
    check({
        {__LINE__, show("{:?}"_fmt, pair), "(1, \"a\")"},
        {__LINE__, show("{:?}"_fmt, triple), "(1, \"a\", true)"},
        {__LINE__, show("{:?}"_fmt, single), "(5)"},
        {__LINE__, show("{:?}"_fmt, none), "()"},
        {__LINE__, show("{:?}"_fmt, pairs), "[(1, 'a'), (2, 'b')]"},
        {__LINE__, show("{:?}"_fmt, nested), "(0, (1, 2))"},
    });
}

// The options are handed to the elements, and the brackets and separators stay as they are. Width
// 3 gives "[  1, 255]", padding each number and not the whole list. In a map the sign option
// reaches keys and values alike. The # flag does two things at once, prefixing the numbers and
// switching to the pretty layout; in this debug form the prefix stays "0x" while the digits are
// upper case.
TEST(ContainerForms, OptionsReachEveryEntryAndNoBracket) {
    const std::vector<int> vector{1, 255};
    const std::map<int, int> map{{1, 10}};
    const std::pair<int, int> pair{3, 4};
    check({
        {__LINE__, show("{:>3?}"_fmt, vector), "[  1, 255]"},
        {__LINE__, show("{:x?}"_fmt, vector), "[1, ff]"},
        {__LINE__, show("{:#X?}"_fmt, vector), "[\n    0x1,\n    0xFF,\n]"},
        {__LINE__, show("{:+?}"_fmt, map), "{+1: +10}"},
        {__LINE__, show("{:03?}"_fmt, pair), "(003, 004)"},
    });
}

// Each entry gets its own line, four more spaces per level and a trailing comma, the last one
// included. Empty collections stay on one line as "[]" even when nested.
TEST(ContainerForms, PrettyLayout) {
    const std::vector<int> vector{1, 2};
    const std::vector<int> empty;
    const std::vector<std::vector<int>> nested{{1, 2}, {}};
    const std::map<std::string, std::vector<int>> map{{"a", {1}}, {"b", {}}};
    const std::set<int> set{7};
    const std::pair<int, std::vector<int>> pair{1, {2}};
    check({
        {__LINE__, show("{:#?}"_fmt, vector), "[\n    1,\n    2,\n]"},
        {__LINE__, show("{:#?}"_fmt, empty), "[]"},
        {__LINE__, show("{:#?}"_fmt, set), "{\n    7,\n}"},
        {__LINE__, show("{:#?}"_fmt, nested), "[\n    [\n        1,\n        2,\n    ],\n    [],\n]"},
        {__LINE__, show("{:#?}"_fmt, map), "{\n    \"a\": [\n        1,\n    ],\n    \"b\": [],\n}"},
        {__LINE__, show("{:#?}"_fmt, pair), "(\n    1,\n    [\n        2,\n    ],\n)"},
    });
}

TEST(ContainerForms, HandBuiltCollections) {
    const int a = 1;
    const std::string_view b = "b";
    testing::RecordingSink sink;
    // One formatter writes all four collections in turn, so their texts follow each other without
    // a separator in the final check.
    Formatter f{sink};
    // Each argument carries the debug form chosen here, which is why the text is quoted in the
    // output.
    const Argument entries[] = {Argument::new_debug(a), Argument::new_debug(b)};
    ASSERT_TRUE(debug_list(f, entries));
    ASSERT_TRUE(debug_set(f, entries));
    // The key comes first, then the value: b is the key and a the value, giving {"b": 1}.
    const MapEntry map[] = {{Argument::new_debug(b), Argument::new_debug(a)}};
    ASSERT_TRUE(debug_map(f, map));
    ASSERT_TRUE(debug_list(f, std::span<const Argument>{}));
    EXPECT_EQ(sink.text(), "[1, \"b\"]{1, \"b\"}{\"b\": 1}[]");
}

// Brackets, separators and elements are each a call of their own, and the sign of -2 is one more.
// Joining them for speed would change this pattern and also the calls at which a sink can fail.
TEST(ContainerForms, PlainCallPattern) {
    const std::vector<int> vector{1, -2};
    EXPECT_EQ(calls("{:?}"_fmt, vector), (Calls{"[", "1", ", ", "char:-", "2", "]"}));
    const std::map<int, int> map{{1, 2}};
    EXPECT_EQ(calls("{:?}"_fmt, map), (Calls{"{", "1", ": ", "2", "}"}));
}

// A sink failing on its k-th call: no call after it, and the failure comes back, for every k.
TEST(ContainerForms, FailureOnEveryCallStopsAtOnce) {
    using Map = std::map<std::string, std::vector<int>>;
    // Two entries with lists of different lengths, so the failures below fall on keys, separators,
    // indentation and elements at both levels.
    const Map map{{"a", {1, 2}}, {"b", {3}}};
    testing::RecordingSink whole;
    {
        // A first run into a sink that does not fail records the full call sequence, which sets
        // both the range of k and the expected prefixes.
        Formatter f{whole, FormattingOptions{}.with_alternate()};
        ASSERT_TRUE(Debug<Map>::fmt(map, f));
    }
    // A new sink and formatter for each k keep the indentation and call count of one failed run
    // out of the next.
    for (std::size_t k = 1; k <= whole.calls.size(); ++k) {
        testing::RecordingSink sink{k};
        Formatter f{sink, FormattingOptions{}.with_alternate()};
        EXPECT_FALSE(Debug<Map>::fmt(map, f)) << k;
        EXPECT_EQ(sink.calls.size(), k) << k;
        // The braces pick the constructor from two iterators, because the iterators do not convert
        // to std::string. The failing call itself is part of the expected prefix.
        EXPECT_EQ(sink.calls, (Calls{whole.calls.begin(), whole.calls.begin() + std::ptrdiff_t(k)})) << k;
    }
}

}  // namespace
}  // namespace pexora
