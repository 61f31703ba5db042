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

    // The letter that selects the form: none (0) for the character itself, 'u' for the Unicode
    // escape "\u{" + the code point in lower-case hexadecimal without leading zeros + "}", and
    // any other letter for the two characters backslash and that letter, such as "\n".
    // (One constructor for all three keeps the result built in place, with no copy.)
    constexpr EscapedChar(char32_t c, char letter) noexcept : character_{c} {
        if (letter == 0) return;
        push('\\');
        push(letter);
        if (letter == 'u') push_hex_in_braces(c);
    }

    // Not copyable: `sequence()` points into the object, and a result is always used where it
    // was made. (A trivially copyable one also made the compiler build it in a temporary and
    // copy it, a store-forwarding stall on every character of the debug form.)
    EscapedChar(const EscapedChar&) = delete;
    EscapedChar& operator=(const EscapedChar&) = delete;

    [[nodiscard]] constexpr bool is_escaped() const noexcept { return length_ != 0; }
    [[nodiscard]] constexpr char32_t character() const noexcept { return character_; }

    // The escape sequence (2 to `max_length` ASCII characters); empty when not escaped. It
    // points into this object, so it lives as long as the object does.
    [[nodiscard]] constexpr std::string_view sequence() const noexcept {
        return std::string_view{chars_.data(), length_};
    }

    // All `max_length` bytes held inline, the sequence first: a writer with room for them may
    // copy the whole array, a copy of fixed size, and keep only `sequence().size()` bytes.
    [[nodiscard]] constexpr const std::array<char, max_length>& padded_sequence() const noexcept {
        return chars_;
    }

private:
    constexpr void push(char c) noexcept { chars_[length_++] = c; }

    constexpr void push_hex_in_braces(char32_t c) noexcept {
        push('{');
        int shift = 20;  // a code point has at most six hexadecimal digits
        while (shift > 0 && (c >> shift) == 0)
            shift -= 4;
        for (; shift >= 0; shift -= 4)
            push("0123456789abcdef"[(c >> shift) & 0xF]);
        push('}');
    }

    char32_t character_;
    std::array<char, max_length> chars_{};
    std::uint8_t length_ = 0;
};

}  // namespace pexora
