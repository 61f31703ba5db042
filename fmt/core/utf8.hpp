#pragma once

// UTF-8 encoding of one character, shared by every sink that encodes `write_char`; decoding of
// one character, strictly (where the format-string compiler reads a fill) or step by step over
// text that may be ill-formed (the text forms); and the scalar-value counts that padding and
// precision need.

#include <cstddef>
#include <string_view>

namespace pexora {

// The longest UTF-8 encoding of one Unicode scalar value.
inline constexpr std::size_t max_utf8_length = 4;

namespace detail {

// The replacement character, written for values and bytes that are no character.
inline constexpr char32_t replacement_character = U'\uFFFD';

[[nodiscard]] constexpr bool is_scalar_value(char32_t c) noexcept {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace detail

// Encodes `c` into `out` and yields the number of bytes used (1 to 4). A value that is not a
// Unicode scalar value (a surrogate, or above U+10FFFF) is encoded as U+FFFD, so that a sink
// never receives invalid UTF-8 from a character.
// `out` must have room for `max_utf8_length` bytes.
[[nodiscard]] constexpr std::size_t encode_utf8(char32_t c, char* out) noexcept {
    if (!detail::is_scalar_value(c)) c = detail::replacement_character;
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

// One step through UTF-8 text that may be ill-formed: a character and the bytes it took (1 to
// 4), or, where the bytes are no well-formed character, `valid` false and the length of the
// maximal subpart there: the longest start of a well-formed sequence (1 to 3 bytes), or the one
// byte that starts none. Replacing each maximal subpart by one U+FFFD is the substitution the
// Unicode Standard recommends (chapter 3, "U+FFFD Substitution of Maximal Subparts").
struct Utf8Step {
    char32_t value = 0;
    std::size_t length = 0;
    bool valid = false;
    bool cut = false;  // not valid only because the text ends inside a well-formed start
};

// Decodes the character at the start of non-empty `text` by the table of well-formed byte
// sequences: after the lead byte E0, ED, F0 and F4 the second byte has a narrower range (no
// overlong forms, no surrogates, nothing above U+10FFFF); every later byte is 80..BF.
[[nodiscard]] constexpr Utf8Step decode_utf8_step(std::string_view text) noexcept {
    const auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(text[k])); };
    const char32_t lead = byte(0);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t second_low = 0x80;
    char32_t second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) second_low = 0xA0;
        if (lead == 0xED) second_high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) second_low = 0x90;
        if (lead == 0xF4) second_high = 0x8F;
    } else {
        return {0, 1, false};  // a continuation byte, C0, C1 or F5..FF: starts no sequence
    }
    char32_t value = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const char32_t low = k == 1 ? second_low : 0x80;
        const char32_t high = k == 1 ? second_high : 0xBF;
        if (k == text.size()) return {0, k, false, true};
        if (byte(k) < low || byte(k) > high) return {0, k, false};
        value = (value << 6) | (byte(k) & 0x3F);
    }
    return {value, length, true};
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
    const Utf8Step step = decode_utf8_step(text);
    if (!step.valid) return {};
    return {step.value, step.length};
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

// Whether the `ascii_block` bytes at `text[i]` are all ASCII (none has the high bit set).
inline constexpr std::size_t ascii_block = 8;
[[nodiscard]] constexpr bool ascii_block_at(std::string_view text, std::size_t i) noexcept {
    unsigned high_bits = 0;
    for (std::size_t k = 0; k < ascii_block; ++k)
        high_bits |= static_cast<unsigned char>(text[i + k]);
    return high_bits < 0x80;
}

// The length of the longest well-formed start of `text` (all of it when it is valid UTF-8).
[[nodiscard]] constexpr std::size_t valid_utf8_length(std::string_view text) noexcept {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.size() - i >= ascii_block && ascii_block_at(text, i)) {
            i += ascii_block;
            continue;
        }
        const Utf8Step step = decode_utf8_step(text.substr(i));
        if (!step.valid) break;
        i += step.length;
    }
    return i;
}

// Characters of text that may be ill-formed, as the text forms count them for precision and
// width: each character, and each maximal subpart (which shows as one U+FFFD). On valid UTF-8
// these are `scalar_count` and `scalar_prefix`.
[[nodiscard]] constexpr std::size_t utf8_step_count(std::string_view text) noexcept {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += decode_utf8_step(text.substr(i)).length)
        ++count;
    return count;
}

[[nodiscard]] constexpr std::string_view utf8_step_prefix(std::string_view text, std::size_t count) noexcept {
    std::size_t i = 0;
    for (; i < text.size() && count > 0; --count)
        i += decode_utf8_step(text.substr(i)).length;
    return text.substr(0, i);
}

}  // namespace detail

}  // namespace pexora
