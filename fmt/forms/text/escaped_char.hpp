#pragma once

// One character classified for a debug form: the character itself, or the escape sequence that
// stands for it, held inline (no allocation).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexora {

class EscapedChar {
public:
    // The longest escape: "\u{" + six hexadecimal digits + "}", for U+100000 and above.
    static constexpr std::size_t max_length = 10;

    // The character stands for itself.
    [[nodiscard]] static constexpr EscapedChar itself(char32_t c) noexcept { return EscapedChar{c}; }

    // A backslash and one letter, such as "\n" or "\\".
    [[nodiscard]] static constexpr EscapedChar backslash(char32_t c, char letter) noexcept {
        EscapedChar e{c};
        e.push('\\');
        e.push(letter);
        return e;
    }

    // "\u{" + the code point in lower-case hexadecimal without leading zeros + "}".
    [[nodiscard]] static constexpr EscapedChar unicode(char32_t c) noexcept {
        EscapedChar e{c};
        e.push('\\');
        e.push('u');
        e.push('{');
        int shift = 20;
        while (shift > 0 && (c >> shift) == 0) shift -= 4;
        for (; shift >= 0; shift -= 4) e.push("0123456789abcdef"[(c >> shift) & 0xF]);
        e.push('}');
        return e;
    }

    [[nodiscard]] constexpr bool is_escaped() const noexcept { return length_ != 0; }
    [[nodiscard]] constexpr char32_t character() const noexcept { return character_; }

    // The escape sequence (2 to `max_length` ASCII characters); empty when not escaped. It
    // points into this object, so it lives as long as the object does.
    [[nodiscard]] constexpr std::string_view sequence() const noexcept {
        return std::string_view{chars_.data(), length_};
    }

private:
    constexpr explicit EscapedChar(char32_t c) noexcept : character_{c} {}
    constexpr void push(char c) noexcept { chars_[length_++] = c; }

    char32_t character_;
    std::array<char, max_length> chars_{};
    std::uint8_t length_ = 0;
};

}  // namespace pexora
