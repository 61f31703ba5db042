#pragma once

// UTF-8 encoding of one character, shared by every sink that encodes `write_char`, and the
// strict decoding of one character, used where the format-string compiler reads a fill, and the
// scalar-value counts that padding and precision need.

#include <cstddef>
#include <string_view>

namespace pexora {

// The longest UTF-8 encoding of one Unicode scalar value.
inline constexpr std::size_t max_utf8_length = 4;

// Encodes `c` into `out` and yields the number of bytes used (1 to 4). A value that is not a
// Unicode scalar value (a surrogate, or above U+10FFFF) is encoded as U+FFFD, so that a sink
// never receives invalid UTF-8 from a character.
// `out` must have room for `max_utf8_length` bytes.
[[nodiscard]] constexpr std::size_t encode_utf8(char32_t c, char* out) noexcept {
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

// One character decoded from UTF-8: its value and the number of bytes it took (1 to 4), or a
// length of 0 when the bytes there are not a well-formed encoding of a Unicode scalar value.
struct Utf8Scalar {
    char32_t value = 0;
    std::size_t length = 0;
};

// Decodes the character at the start of `text`, strictly: overlong forms, surrogates, values
// above U+10FFFF, stray or missing continuation bytes all yield a length of 0.
[[nodiscard]] constexpr Utf8Scalar decode_utf8_strict(std::string_view text) noexcept {
    if (text.empty()) return {};
    const auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(text[k])); };
    const char32_t lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return {};
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return {};
        value = (value << 6) | (byte(k) & 0x3F);
    }
    // The smallest value that needs each length; anything below it was encoded overlong.
    constexpr char32_t least_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool scalar = value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    if (value < least_of_length[length] || !scalar) return {};
    return {value, length};
}

namespace detail {

[[nodiscard]] constexpr bool is_utf8_continuation(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The number of scalar values in valid UTF-8 `text` (its bytes that begin a character).
[[nodiscard]] constexpr std::size_t scalar_count(std::string_view text) noexcept {
    std::size_t count = 0;
    for (const char byte : text)
        count += is_utf8_continuation(byte) ? 0U : 1U;
    return count;
}

// The first `count` scalar values of valid UTF-8 `text` (all of it when it has fewer). A cut
// never falls inside a character.
[[nodiscard]] constexpr std::string_view scalar_prefix(std::string_view text, std::size_t count) noexcept {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!is_utf8_continuation(text[i]) && count-- == 0) break;
    }
    return text.substr(0, i);
}

}  // namespace detail

}  // namespace pexora
