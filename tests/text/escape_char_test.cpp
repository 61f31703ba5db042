#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <string_view>

#include "pexora/fmt/forms/text/escape_char.hpp"

namespace pexora {
namespace {

// The decision is constant-evaluable, tables included.
static_assert(escape_char(U'\n', true, false, true).sequence() == "\\n");
static_assert(!escape_char(U'\u00e9', true, false, true).is_escaped());
static_assert(escape_char(U'\U0010FFFF', true, false, true).sequence() == "\\u{10ffff}");

struct SwitchCase {
    int line;
    char32_t c;
    bool grapheme_extend, apostrophe, double_quote;
    std::string_view expected;  // empty: the character stands for itself
};

constexpr SwitchCase switch_cases[] = {
    {__LINE__, U'\'', true, false, true, ""},
    {__LINE__, U'\'', true, true, true, "\\'"},
    {__LINE__, U'"', true, false, true, "\\\""},
    {__LINE__, U'"', true, true, false, ""},
    {__LINE__, U'\\', false, false, false, "\\\\"},
    {__LINE__, U'\0', false, false, false, "\\0"},
    {__LINE__, U'\u0301', true, false, true, "\\u{301}"},
    {__LINE__, U'\u0301', false, false, true, ""},
    // U+034F is Grapheme_Extend and Default_Ignorable: the second keeps it escaped.
    {__LINE__, U'\u034f', false, false, true, "\\u{34f}"},
    // Private use goes before every property: U+E000 is in none of the sets.
    {__LINE__, U'\ue000', false, false, false, "\\u{e000}"},
    {__LINE__, U'\x07', false, false, false, "\\u{7}"},
    {__LINE__, U'\U00012345', true, false, true, ""},
};

TEST(EscapeChar, Switches) {
    for (const SwitchCase& c : switch_cases) {
        const EscapedChar e = escape_char(c.c, c.grapheme_extend, c.apostrophe, c.double_quote);
        EXPECT_EQ(e.is_escaped(), !c.expected.empty()) << "case at line " << c.line;
        EXPECT_EQ(e.sequence(), c.expected) << "case at line " << c.line;
        EXPECT_EQ(e.character(), c.c) << "case at line " << c.line;
    }
}

TEST(EscapedChar, UnicodeEscapeHasNoLeadingZeros) {
    EXPECT_EQ(EscapedChar(0x0, 'u').sequence(), "\\u{0}");
    EXPECT_EQ(EscapedChar(0xF, 'u').sequence(), "\\u{f}");
    EXPECT_EQ(EscapedChar(0x10, 'u').sequence(), "\\u{10}");
    EXPECT_EQ(EscapedChar(0xFFFF, 'u').sequence(), "\\u{ffff}");
    EXPECT_EQ(EscapedChar(0x10000, 'u').sequence(), "\\u{10000}");
    EXPECT_EQ(EscapedChar(0x10FFFF, 'u').sequence().size(), EscapedChar::max_length);
}

struct PropertyCase {
    int line;
    char32_t c;
    bool (*lookup)(char32_t) noexcept;
    bool expected;
};

// Around the lower bounds and the end of the unassigned table, where the lookups switch
// between a table, a fixed answer and no lookup at all.
constexpr PropertyCase property_cases[] = {
    {__LINE__, 0x0009, detail::is_white_space, true},
    {__LINE__, 0x0084, detail::is_white_space, false},
    {__LINE__, 0x0085, detail::is_white_space, true},
    {__LINE__, 0x1FFF, detail::is_white_space, false},
    {__LINE__, 0x200A, detail::is_white_space, true},
    {__LINE__, 0x200B, detail::is_white_space, false},
    {__LINE__, 0x20FF, detail::is_white_space, false},
    {__LINE__, 0x02FF, detail::is_grapheme_extend, false},
    {__LINE__, 0x0300, detail::is_grapheme_extend, true},
    {__LINE__, 0xE01EF, detail::is_grapheme_extend, true},
    {__LINE__, 0xE01F0, detail::is_grapheme_extend, false},
    {__LINE__, 0x00AC, detail::is_default_ignorable, false},
    {__LINE__, 0x00AD, detail::is_default_ignorable, true},
    {__LINE__, 0xE0FFF, detail::is_default_ignorable, true},
    {__LINE__, 0xE1000, detail::is_default_ignorable, false},
    {__LINE__, 0x00AD, detail::is_format, true},
    {__LINE__, 0xE0001, detail::is_format, true},
    {__LINE__, 0xE0002, detail::is_format, false},
    {__LINE__, 0x0377, detail::is_unassigned, false},
    {__LINE__, 0x0378, detail::is_unassigned, true},
    {__LINE__, 0x3FFFD, detail::is_unassigned, true},
    {__LINE__, 0x3FFFE, detail::is_unassigned, true},
    {__LINE__, 0xE0000, detail::is_unassigned, true},
    {__LINE__, 0xE0001, detail::is_unassigned, false},
    {__LINE__, 0xE001F, detail::is_unassigned, true},
    {__LINE__, 0xE0020, detail::is_unassigned, false},
    {__LINE__, 0xE007F, detail::is_unassigned, false},
    {__LINE__, 0xE0080, detail::is_unassigned, true},
    {__LINE__, 0xE01EF, detail::is_unassigned, false},
    {__LINE__, 0xE01F0, detail::is_unassigned, true},
    {__LINE__, 0xEFFFF, detail::is_unassigned, true},
    {__LINE__, 0xF0000, detail::is_unassigned, false},
    {__LINE__, 0xFFFFE, detail::is_unassigned, true},
    {__LINE__, 0x10FFFD, detail::is_unassigned, false},
    {__LINE__, 0x10FFFE, detail::is_unassigned, true},
};

TEST(UnicodeProperties, AroundTheBounds) {
    for (const PropertyCase& c : property_cases) {
        EXPECT_EQ(c.lookup(c.c), c.expected) << "case at line " << c.line;
    }
}

// The escape map and the run-length sets come from the same data by different encodings; the
// map's decision must be that of the rows, read from the sets, at every code point and under
// both settings of the grapheme-extender switch (the exhaustive test holds both to the data).
TEST(UnicodeProperties, EscapeMapAgreesWithTheRows) {
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        for (const bool extend : {false, true}) {
            ASSERT_EQ(detail::needs_unicode_escape(c, extend),
                      detail::needs_unicode_escape_by_rows(c, extend))
                << std::hex << "U+" << std::uint32_t(c) << (extend ? " escaping" : " keeping")
                << " grapheme extenders";
        }
    }
    EXPECT_TRUE(detail::needs_unicode_escape(0x3000, false));   // ideographic space
    EXPECT_TRUE(detail::needs_unicode_escape(0xFEFF, false));   // zero width no-break space
    EXPECT_TRUE(detail::needs_unicode_escape(0xFFFF, false));   // a noncharacter
    EXPECT_FALSE(detail::needs_unicode_escape(0x00E9, true));   // e with acute
    EXPECT_FALSE(detail::needs_unicode_escape(0x1F642, true));  // an emoji
    EXPECT_TRUE(detail::needs_unicode_escape(0x0301, true));    // combining acute accent
    EXPECT_FALSE(detail::needs_unicode_escape(0x0301, false));
    EXPECT_TRUE(detail::needs_unicode_escape(0xE0100, false));   // a variation selector, above the map
    EXPECT_TRUE(detail::needs_unicode_escape(0x110000, false));  // no code point
}

}  // namespace
}  // namespace pexora
