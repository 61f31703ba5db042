// Characters in their display and debug forms, and integers shown as characters.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::calls;
using form_tests::check;
using form_tests::show;
using Calls = std::vector<std::string>;

// The display form writes the character bare, without quotes or escapes. Padding is on the right
// by default and counts characters, not bytes: U+00E9 takes two bytes in UTF-8 but still gets two
// spaces at width 3. Centring 'x' in 5 leaves four fill characters, two on each side.
TEST(CharacterForms, Display) {
    check({
        {__LINE__, show("{}"_fmt, 'a'), "a"},
        {__LINE__, show("{}"_fmt, '\''), "'"},
        {__LINE__, show("{}"_fmt, U'\u00e9'), "\u00e9"},
        {__LINE__, show("{}"_fmt, U'\U0001F600'), "\U0001F600"},
        {__LINE__, show("{:c}"_fmt, 'z'), "z"},
        {__LINE__, show("{:c}"_fmt, U'\u2192'), "\u2192"},
        // A char outside ASCII is a byte, not a character.
        {__LINE__, show("{}"_fmt, char(0xE9)), "\uFFFD"},
        // A char32_t that is no scalar value.
        {__LINE__, show("{}"_fmt, char32_t{0xD800}), "\uFFFD"},
        {__LINE__, show("{}"_fmt, char32_t{0x110000}), "\uFFFD"},
        {__LINE__, show("[{:3}]"_fmt, 'a'), "[a  ]"},
        {__LINE__, show("[{:>3}]"_fmt, U'\u00e9'), "[  \u00e9]"},
        {__LINE__, show("[{:*^5}]"_fmt, 'x'), "[**x**]"},
    });
}

// The debug form adds quotes and escapes what would be unclear when printed. The quotes and the
// escape count towards the width: a newline becomes four characters, so width 6 adds two spaces.
// When centring leaves an odd number of fill characters the extra one goes on the right, as in the
// last row, where three split into one and two.
TEST(CharacterForms, DebugEscapesTheApostropheNotTheDoubleQuote) {
    check({
        {__LINE__, show("{:?}"_fmt, 'a'), "'a'"},
        {__LINE__, show("{:?}"_fmt, '\''), "'\\''"},
        {__LINE__, show("{:?}"_fmt, '"'), "'\"'"},
        {__LINE__, show("{:?}"_fmt, '\\'), "'\\\\'"},
        {__LINE__, show("{:?}"_fmt, '\n'), "'\\n'"},
        {__LINE__, show("{:?}"_fmt, '\t'), "'\\t'"},
        {__LINE__, show("{:?}"_fmt, '\0'), "'\\0'"},
        {__LINE__, show("{:?}"_fmt, '\x1b'), "'\\u{1b}'"},
        {__LINE__, show("{:?}"_fmt, '\x7f'), "'\\u{7f}'"},
        {__LINE__, show("{:?}"_fmt, U'\''), "'\\''"},
        {__LINE__, show("{:?}"_fmt, U'\u00e9'), "'\u00e9'"},
        {__LINE__, show("{:?}"_fmt, U'\U0001F600'), "'\U0001F600'"},
        {__LINE__, show("{:?}"_fmt, U'\u00a0'), "'\\u{a0}'"},
        {__LINE__, show("{:?}"_fmt, U'\u0301'), "'\\u{301}'"},  // a grapheme extender alone
        {__LINE__, show("{:?}"_fmt, U'\u200d'), "'\\u{200d}'"},
        {__LINE__, show("{:?}"_fmt, U'\U0010FFFF'), "'\\u{10ffff}'"},
        // Values that are no character keep their value in the escape.
        {__LINE__, show("{:?}"_fmt, char(0x80)), "'\\x80'"},
        {__LINE__, show("{:?}"_fmt, char(0xFF)), "'\\xff'"},
        {__LINE__, show("{:?}"_fmt, char32_t{0xDFFF}), "'\\u{dfff}'"},
        {__LINE__, show("{:?}"_fmt, char32_t{0xFFFFFFFF}), "'\\u{ffffffff}'"},
        // Width counts the scalar values written, escapes included.
        {__LINE__, show("[{:6?}]"_fmt, 'a'), "['a'   ]"},
        {__LINE__, show("[{:>6?}]"_fmt, '\n'), "[  '\\n']"},
        {__LINE__, show("[{:-^6?}]"_fmt, U'\u00e9'), "[-'\u00e9'--]"},
    });
}

TEST(CharacterForms, PlainCallPatterns) {
    // A plain character goes through the sink's single-character call, hence the "char:" mark. The
    // debug forms below arrive as one string, quotes included.
    EXPECT_EQ(calls("{}"_fmt, 'a'), (Calls{"char:a"}));
    EXPECT_EQ(calls("{:?}"_fmt, '\n'), (Calls{"'\\n'"}));
    EXPECT_EQ(calls("{:?}"_fmt, U'\u00e9'), (Calls{"'\u00e9'"}));
}

// The integer's value is taken as a code point, and negative values, surrogates and values above
// 0x10FFFF give U+FFFD. The range check has to see the full width: 0x100000041 cut to 32 bits, or
// 2^64 + 65 cut to 64 bits, would be 65 and wrongly print "A".
TEST(CharacterForms, IntegersAsCharacters) {
    check({
        {__LINE__, show("{:c}"_fmt, 65), "A"},
        {__LINE__, show("{:c}"_fmt, 0x1F600u), "\U0001F600"},
        {__LINE__, show("{:c}"_fmt, std::uint8_t{0xE9}), "\u00e9"},  // a code point, not a byte
        {__LINE__, show("{:c}"_fmt, 0x10FFFF), "\U0010FFFF"},
        {__LINE__, show("{:c}"_fmt, -1), "\uFFFD"},
        {__LINE__, show("{:c}"_fmt, 0xD800), "\uFFFD"},
        {__LINE__, show("{:c}"_fmt, 0x110000LL), "\uFFFD"},
        {__LINE__, show("[{:>3c}]"_fmt, 66), "[  B]"},
        // The 128-bit integers take `c` too, their high bits counting in the range check.
        {__LINE__, show("[{:*^5c}]"_fmt, static_cast<__int128>(0xE9)), "[**\u00e9**]"},
        {__LINE__, show("{:c}"_fmt, static_cast<unsigned __int128>(0x1F600)), "\U0001F600"},
        {__LINE__, show("{:c}"_fmt, static_cast<__int128>(-65)), "\uFFFD"},
        {__LINE__, show("{:c}"_fmt, (static_cast<unsigned __int128>(1) << 64) + 65), "\uFFFD"},
        {__LINE__, show("{:c}"_fmt, 0x100000041LL), "\uFFFD"},
    });
}

TEST(CharacterForms, FailingSink) {
    // Fails on the first call. The quoted form of 'a' is exactly three characters, so width 3 asks
    // for no padding, and nothing may be sent after the failure.
    testing::RecordingSink sink{1};
    EXPECT_FALSE(write(sink, format_args("{:>3?}"_fmt, 'a')));
    EXPECT_EQ(sink.calls.size(), 1u);
}

}  // namespace
}  // namespace pexora
