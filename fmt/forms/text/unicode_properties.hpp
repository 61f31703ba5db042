#pragma once

// Membership of a code point in the five Unicode 17.0.0 property sets that decide the escapes of
// the text debug form. Each lookup answers exactly as the Unicode Character Database does for
// every value from U+0000 to U+10FFFF; below the first member of a set it answers without
// touching a table. The escape decision itself is read from one generated map that unites them.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "pexora/fmt/forms/text/run_length_set.hpp"
#include "pexora/fmt/forms/text/unicode_tables.generated.hpp"

namespace pexora::detail {

// The first members of the sets looked up by table, below which no lookup is made.
inline constexpr char32_t first_grapheme_extend = 0x300;
inline constexpr char32_t first_default_ignorable = 0xAD;
inline constexpr char32_t first_format = 0xAD;
inline constexpr char32_t first_unassigned = 0x378;

// A table's first block starts at its first member.
static_assert(unicode_tables::grapheme_extend_block_starts[0] == first_grapheme_extend);
static_assert(unicode_tables::default_ignorable_block_starts[0] == first_default_ignorable);
static_assert(unicode_tables::format_block_starts[0] == first_format);
static_assert(unicode_tables::unassigned_block_starts[0] == first_unassigned);

// White_Space above U+0084: four single code points and a bit map of U+2000..U+20FF.
[[nodiscard]] constexpr bool is_white_space(char32_t c) noexcept {
    using unicode_tables::white_space_map;
    using unicode_tables::white_space_map_begin;
    if (c < 0x85) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    if (c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x3000) return true;
    const char32_t bit = c - white_space_map_begin;  // wraps around below the map
    return bit < 32 * std::size(white_space_map) && ((white_space_map[bit / 32] >> (bit % 32)) & 1u) != 0;
}

[[nodiscard]] constexpr bool is_grapheme_extend(char32_t c) noexcept {
    return c >= first_grapheme_extend && contains(unicode_tables::grapheme_extend, c);
}

[[nodiscard]] constexpr bool is_default_ignorable(char32_t c) noexcept {
    return c >= first_default_ignorable && contains(unicode_tables::default_ignorable, c);
}

// General_Category Cf.
[[nodiscard]] constexpr bool is_format(char32_t c) noexcept {
    return c >= first_format && contains(unicode_tables::format, c);
}

// From U+3FFFE upwards only tags, variation selectors supplement and the two private-use planes
// are assigned; everything else there (planes 4 to 13 among it) is not.
[[nodiscard]] constexpr bool is_assigned_above_unassigned_table(char32_t c) noexcept {
    return c == 0xE0001 || (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF) ||
           (c >= 0xF0000 && c <= 0xFFFFD) || (c >= 0x100000 && c <= 0x10FFFD);
}

// The fixed answer above agrees with the generated data at both ends of every assigned range.
static_assert([] {
    for (const CodePointRange& r : unicode_tables::assigned_above_unassigned_table) {
        if (!is_assigned_above_unassigned_table(r.first) || !is_assigned_above_unassigned_table(r.end - 1) ||
            is_assigned_above_unassigned_table(r.first - 1) || is_assigned_above_unassigned_table(r.end)) {
            return false;
        }
    }
    return std::size(unicode_tables::assigned_above_unassigned_table) == 5;
}());

// General_Category Cn: unassigned code points, noncharacters included. Values above U+10FFFF
// are not code points and count as unassigned.
[[nodiscard]] constexpr bool is_unassigned(char32_t c) noexcept {
    if (c < first_unassigned) return false;
    if (c < unicode_tables::unassigned_table_end) return contains(unicode_tables::unassigned, c);
    return !is_assigned_above_unassigned_table(c);
}

// The escape decision itself (rows 9 to 15 of `escape_char`) below `escape_map_end`, from the
// generated two-level map: one load names the page of 256 code points, one or two more from
// the same cache line read the bits. Covers the planes where nearly all text lies, the emoji
// among it; every code point above is escaped.
[[nodiscard]] constexpr bool in_escape_map(char32_t c, bool escape_grapheme_extend) noexcept {
    const auto& maps = unicode_tables::escape_pages[unicode_tables::escape_page_of[c >> 8]];
    const std::size_t word = (c >> 6) & 3;
    const std::uint64_t bits = maps[0][word] | (escape_grapheme_extend ? maps[1][word] : 0);
    return ((bits >> (c & 63)) & 1u) != 0;
}

}  // namespace pexora::detail
