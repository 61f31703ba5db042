#pragma once

// Forms of single characters: `char` (meant to hold ASCII) and `char32_t` (a Unicode scalar
// value), and the `c` form of integers, which shows an integer as the character it codes.
//
// Display (and `c`): the character itself. Debug: the character between apostrophes, escaped
// as in the debug form of texts except that an apostrophe is escaped and a double quote is not
// (`escape_char` with the switches true, true, false): 'a', '\'', '"', '\n', '\u{301}'.
//
// Values that are no character: a `char` outside ASCII is a lone byte of some encoding, not a
// character; its display form writes U+FFFD (a sink only ever receives valid UTF-8) and its
// debug form the byte as '\x80', so that nothing is lost and it cannot be read as U+0080. A
// `char32_t` that is a surrogate or above U+10FFFF displays as U+FFFD and debugs as its value
// in a Unicode escape ('\u{d800}'). An integer under `c` (any standard integer type, and the
// 128-bit ones) that is not a Unicode scalar value (negative, a surrogate, above U+10FFFF)
// writes U+FFFD.
//
// Options: fill, alignment (left by default) and width, the character counting as one scalar
// value and an escape as many as it has. With no width, the display form is one
// `write_char` and the debug form one `write_str` of the whole quoted text.

#include <cstddef>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/core/utf8.hpp"
#include "pexora/fmt/forms/integer/int128_form.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

namespace detail {

// The longest debug text of one character: two apostrophes around "\u{" + 8 hexadecimal
// digits + "}" (an invalid `char32_t` can need all 32 bits).
inline constexpr std::size_t max_char_debug_length = 2 + 12;

// Writes `c` (U+FFFD if it is no scalar value) under fill, alignment and width.
Result write_character(Formatter& f, char32_t c);

// The debug form of a `char32_t`, and of a `char` outside ASCII (as '\x..').
Result write_character_debug(Formatter& f, char32_t c);
Result write_byte_debug(Formatter& f, unsigned char byte);

// The integers that `c` shows as characters.
template <class T>
concept CodedInteger = FormattedInteger<T> || Integer128<T>;

// The character an integer codes, or U+FFFD. The comparison is made in 128 bits, so no high
// bits of a wide value are dropped before it.
template <CodedInteger T>
[[nodiscard]] constexpr char32_t coded_character(T value) noexcept {
    if (value < 0 || Uint128(value) > 0x10FFFF) return replacement_character;
    const auto c = char32_t(value);
    return is_scalar_value(c) ? c : replacement_character;
}

[[nodiscard]] constexpr char32_t ascii_or_replacement(char c) noexcept {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 ? char32_t(byte) : replacement_character;
}

inline constexpr OptionSet character_options{Option::padding};

}  // namespace detail

template <>
struct Display<char> {
    static constexpr OptionSet honoured_options = detail::character_options;
    static Result fmt(const char& c, Formatter& f) {
        return detail::write_character(f, detail::ascii_or_replacement(c));
    }
};

template <>
struct Debug<char> {
    static constexpr OptionSet honoured_options = detail::character_options;
    static Result fmt(const char& c, Formatter& f) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 ? detail::write_character_debug(f, byte) : detail::write_byte_debug(f, byte);
    }
};

template <>
struct Display<char32_t> {
    static constexpr OptionSet honoured_options = detail::character_options;
    static Result fmt(const char32_t& c, Formatter& f) { return detail::write_character(f, c); }
};

template <>
struct Debug<char32_t> {
    static constexpr OptionSet honoured_options = detail::character_options;
    static Result fmt(const char32_t& c, Formatter& f) { return detail::write_character_debug(f, c); }
};

// `c` of a character is its display form.
template <>
struct Character<char> : Display<char> {};
template <>
struct Character<char32_t> : Display<char32_t> {};

template <detail::CodedInteger T>
struct Character<T> {
    static constexpr OptionSet honoured_options = detail::character_options;
    static Result fmt(const T& value, Formatter& f) {
        return detail::write_character(f, detail::coded_character(value));
    }
};

}  // namespace pexora
