/*
 * Writes single characters, plain or quoted for debugging, through a formatter. The debug forms
 * first assemble the whole quoted text in a fixed local buffer while working out its scalar count,
 * then hand both to one shared writer, which pads only when a width is set.
 */
#include "pexora/fmt/forms/character/character_form.hpp"

#include <algorithm>
#include <string_view>

#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/core/utf8.hpp"
#include "pexora/fmt/forms/integer/radix_digits.hpp"
#include "pexora/fmt/forms/text/escape_char.hpp"

namespace pexora::detail {

namespace {

// A character's debug text, built in place: the apostrophes and what goes between them.
class QuotedCharacter {
public:
    // There is no bounds check: the pushes to one object must total at most
    // `max_char_debug_length` bytes.
    void push(std::string_view text) {
        std::copy(text.begin(), text.end(), chars_ + length_);
        length_ += text.size();
    }
    // The digits end at `end` and start at the returned pointer, so missing leading zeros are
    // pushed first: 5 with `least_digits` 2 gives "05".
    void push_hex(std::uint32_t value, unsigned least_digits) {
        char digits[max_radix_digits];
        char* const end = digits + max_radix_digits;
        const char* begin = format_radix(value, lower_hex_radix, end);
        for (std::size_t n = std::size_t(end - begin); n < least_digits; ++n)
            push("0");
        push(std::string_view{begin, std::size_t(end - begin)});
    }
    [[nodiscard]] std::string_view text() const noexcept { return {chars_, length_}; }

private:
    char chars_[max_char_debug_length];
    std::size_t length_ = 0;
};

// Writes the quoted text; `scalars` is how many scalar values it has, for the padding.
Result write_quoted(Formatter& f, const QuotedCharacter& quoted, std::size_t scalars) {
    if (!f.width()) return f.write_str(quoted.text());
    return pad_around(f, scalars, Alignment::left, [&] { return f.write_str(quoted.text()); });
}

}  // namespace

Result write_character(Formatter& f, char32_t c) {
    if (!is_scalar_value(c)) c = replacement_character;
    if (!f.width()) return f.write_char(c);
    return pad_around(f, 1, Alignment::left, [&] { return f.write_char(c); });
}

Result write_character_debug(Formatter& f, char32_t c) {
    QuotedCharacter quoted;
    quoted.push("'");
    // Two apostrophes and one character, which holds for the unescaped branch even when the
    // character takes several bytes.
    std::size_t scalars = 3;
    if (!is_scalar_value(c)) {
        quoted.push("\\u{");
        quoted.push_hex(c, 1);
        quoted.push("}");
        // All ASCII, so bytes equal scalar values; the 1 is the closing apostrophe, not yet
        // pushed. For 0xD800, 9 bytes so far make 10.
        scalars = quoted.text().size() + 1;
    } else if (const EscapedChar escaped = escape_char(c, true, true, false); escaped.is_escaped()) {
        quoted.push(escaped.sequence());
        // The 2 counts both apostrophes: an escaped apostrophe has a two-character sequence, so 4
        // in all.
        scalars = escaped.sequence().size() + 2;
    } else {
        char bytes[max_utf8_length];
        quoted.push(std::string_view{bytes, encode_utf8(c, bytes)});
    }
    quoted.push("'");
    return write_quoted(f, quoted, scalars);
}

Result write_byte_debug(Formatter& f, unsigned char byte) {
    QuotedCharacter quoted;
    quoted.push("'\\x");
    quoted.push_hex(byte, 2);
    quoted.push("'");
    // The text is pure ASCII, so its size serves as the scalar count: 6 for byte 0x80.
    return write_quoted(f, quoted, quoted.text().size());
}

}  // namespace pexora::detail
