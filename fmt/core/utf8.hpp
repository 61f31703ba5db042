#pragma once

// UTF-8 encoding of one character, shared by every sink that encodes `write_char`.

#include <cstddef>

namespace pexora {

// The longest UTF-8 encoding of one Unicode scalar value.
inline constexpr std::size_t max_utf8_length = 4;

// Encodes `c` into `out` and yields the number of bytes used (1 to 4). A value that is not a
// Unicode scalar value (a surrogate, or above U+10FFFF) is encoded as U+FFFD, so that a sink
// never receives invalid UTF-8 from a character.
[[nodiscard]] constexpr std::size_t encode_utf8(char32_t c, char (&out)[max_utf8_length]) noexcept {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = char(0xC0 | (c >> 6));
        out[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = char(0xE0 | (c >> 12));
        out[1] = char(0x80 | ((c >> 6) & 0x3F));
        out[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (c >> 18));
    out[1] = char(0x80 | ((c >> 12) & 0x3F));
    out[2] = char(0x80 | ((c >> 6) & 0x3F));
    out[3] = char(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace pexora
