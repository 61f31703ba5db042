#pragma once

// The escape decision of the debug forms: which characters are shown as themselves and which
// as an escape, because they would be invisible, ambiguous or unsafe in the output.

#include "pexora/fmt/forms/text/escaped_char.hpp"
#include "pexora/fmt/forms/text/unicode_properties.hpp"

namespace pexora {

namespace detail {

[[nodiscard]] constexpr bool is_control(char32_t c) noexcept { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

[[nodiscard]] constexpr bool is_private_use(char32_t c) noexcept {
    return (c >= 0xE000 && c <= 0xF8FF) || (c >= 0xF0000 && c <= 0xFFFFD) || (c >= 0x100000 && c <= 0x10FFFD);
}

// The characters with a two-character backslash escape (the quote rows depend on the switches);
// yields 0 for any other character.
[[nodiscard]] constexpr char backslash_letter(char32_t c, bool escape_apostrophe,
                                              bool escape_double_quote) noexcept {
    switch (c) {
        case U'\0': return '0';
        case U'\t': return 't';
        case U'\n': return 'n';
        case U'\r': return 'r';
        case U'"': return escape_double_quote ? '"' : 0;
        case U'\'': return escape_apostrophe ? '\'' : 0;
        case U'\\': return '\\';
        default: return 0;
    }
}

// Whether a character outside printable ASCII needs a Unicode escape, row by row from the
// property sets themselves: the reference that the escape map is held to.
[[nodiscard]] constexpr bool needs_unicode_escape_by_rows(char32_t c, bool escape_grapheme_extend) noexcept {
    return is_control(c) || is_private_use(c) || is_white_space(c) ||
           (escape_grapheme_extend && is_grapheme_extend(c)) || is_default_ignorable(c) || is_format(c) ||
           is_unassigned(c);
}

// The same decision in one lookup. From `escape_map_end` on every code point is escaped:
// planes 4 to 13 are unassigned, plane 14 is default ignorable or unassigned, planes 15 and 16
// are private use or noncharacters (the generator checks this against the data).
[[nodiscard]] constexpr bool needs_unicode_escape(char32_t c, bool escape_grapheme_extend) noexcept {
    if (c < unicode_tables::escape_map_end) return in_escape_map(c, escape_grapheme_extend);
    return true;
}

// Both agree at the ends of the map and of the ranges it folds in.
inline constexpr char32_t escape_map_samples[] = {
    0x7F,   0x80,   0x9F,   0xA0,    0xAD,    0x300,   0x36F,   0x378,   0x200D,  0xDFFF,  0xE000,   0xF8FF,
    0xF900, 0xFEFF, 0xFFFF, 0x1F642, 0x3FFFD, 0x3FFFE, 0x3FFFF, 0x40000, 0xE0001, 0xE0100, 0x10FFFF,
};
static_assert([] {
    for (const char32_t c : escape_map_samples) {
        for (const bool extend : {false, true}) {
            if (needs_unicode_escape(c, extend) != needs_unicode_escape_by_rows(c, extend)) return false;
        }
    }
    return true;
}());

// The letter of the escape of `c` (see `EscapedChar`): 0 for none, 'u' for a Unicode escape.
[[nodiscard]] constexpr char escape_letter(char32_t c, bool escape_grapheme_extend, bool escape_apostrophe,
                                           bool escape_double_quote) noexcept {
    if (const char letter = backslash_letter(c, escape_apostrophe, escape_double_quote)) return letter;
    if (c >= 0x20 && c <= 0x7E) return 0;
    return needs_unicode_escape(c, escape_grapheme_extend) ? 'u' : 0;
}

}  // namespace detail

// Classifies `c` (a Unicode scalar value) for a debug form. The first matching rule decides:
// NUL, tab, line feed, carriage return, the double quote and apostrophe (each only when its
// switch is on) and the backslash get a backslash escape; other printable ASCII is itself;
// controls, private use, White_Space, Grapheme_Extend (when `escape_grapheme_extend`),
// Default_Ignorable_Code_Point, format (Cf) and unassigned (Cn) characters get "\u{hex}";
// everything else is itself. The text debug form passes true, false, true.
[[nodiscard]] constexpr EscapedChar escape_char(char32_t c, bool escape_grapheme_extend,
                                                bool escape_apostrophe, bool escape_double_quote) noexcept {
    return EscapedChar{
        c, detail::escape_letter(c, escape_grapheme_extend, escape_apostrophe, escape_double_quote)};
}

}  // namespace pexora
