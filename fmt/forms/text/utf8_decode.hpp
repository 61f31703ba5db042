#pragma once

// Decoding one character of UTF-8, for the debug form of texts.

#include <cstddef>
#include <string_view>

namespace pexora::detail {

struct DecodedChar {
    char32_t value;
    std::size_t length;  // 1 to 4 bytes
};

// Decodes the character that starts at `text[i]` (i < text.size()). Needs valid UTF-8 there;
// on anything else it still reads only within `text` and yields some value and a length of at
// least 1, so a caller always advances.
[[nodiscard]] constexpr DecodedChar decode_utf8(std::string_view text, std::size_t i) noexcept {
    const auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(text[k])); };
    const char32_t lead = byte(i);
    std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0xC0) length = 1;  // ASCII, or a stray continuation byte
    if (length > text.size() - i) length = text.size() - i;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        value = (value << 6) | (byte(i + k) & 0x3F);
    return DecodedChar{value, length};
}

}  // namespace pexora::detail
