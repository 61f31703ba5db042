#pragma once

// Display and debug forms of the integers, and their presentation forms in other bases.
//
// Every standard integer type from 8 to 64 bits, signed and unsigned, has them (`signed char`
// and `unsigned char` are numbers; `char`, `char8_t`, `char16_t`, `char32_t`, `wchar_t` and
// `bool` are not, see character_form.hpp and bool_form.hpp).
//
// Display, debug and `d` (the form `Decimal`): decimal text, a "-" before negative values. The
// presentation forms `x`, `X`, `o`, `b`, `B` write the magnitude in base 16 (lower or upper
// case), 8 or 2 after any "-"; with `#` a prefix goes between the sign and the digits: "0x",
// "0X", "0" (none for 0, whose digit already reads as octal), "0b", "0B".
//
// Options: width, fill and alignment (right by default), `+` or ` ` (a "+" or a space before
// non-negative values), `0` (zeros between sign and prefix on one side and the digits on the
// other, up to the width, unless an alignment is given); the presentation forms also take `#`;
// the debug form takes `x?` / `X?` (the magnitude's hexadecimal digits) and, with them, `#` (a
// "0x" prefix, lower case for both). With none of width, `+` and ` `, the sink calls are the
// plain ones: `write_char` of "-" for a negative value, then one `write_str` of prefix and
// digits (a sink with a window receives the decimal text in it, as it would those calls' texts).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/forms/integer/decimal_digits.hpp"
#include "pexora/fmt/forms/integer/radix_digits.hpp"

namespace pexora {

namespace detail {

// `write_prefixed_integer` under a width or `+`: the number laid out by `pad_number`.
Result write_laid_out_integer(Formatter& f, bool non_negative, std::string_view text,
                              std::size_t prefix_length);

// `write_integer` for a `text` made of a prefix of `prefix_length` bytes and the digits: the
// plain form writes them in one `write_str`, a laid-out one puts zeros between the two.
// Inline, so that the plain form, taken under every default placeholder, costs the two sink
// calls and one test of the options.
inline Result write_prefixed_integer(Formatter& f, bool non_negative, std::string_view text,
                                     std::size_t prefix_length) {
    if (lays_out_numbers(f.options())) [[unlikely]] {
        return write_laid_out_integer(f, non_negative, text, prefix_length);
    }
    if (!non_negative && !f.write_char(U'-')) return FormatError{};
    return f.write_str(text);
}

}  // namespace detail

// Writes the sign of a negative integer (one `write_char` of "-") and then its 1 to 20
// digits in one `write_str`; under a width or `+`, the number laid out by `pad_number`.
inline Result write_integer(Formatter& f, bool non_negative, std::string_view digits) {
    return detail::write_prefixed_integer(f, non_negative, digits, 0);
}

namespace detail {

// The types whose values are characters rather than numbers, though C++ counts them integral.
template <class T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                        std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// The integer types with number forms: every integral type but `bool` and the character types.
// The 128-bit types, integral where the compiler's extensions are on, have forms of their own
// (int128_form.hpp).
template <class T>
concept FormattedInteger = std::integral<T> && sizeof(T) <= 8 && !std::same_as<T, bool> && !CharacterType<T>;

// The magnitude as an unsigned number of the same width, so the most negative value needs
// no special case.
template <FormattedInteger T>
constexpr std::make_unsigned_t<T> magnitude(T value) noexcept {
    using U = std::make_unsigned_t<T>;
    return value < 0 ? U(0) - U(value) : U(value);
}

// Narrow magnitudes are widened to 32 bits, so the digit loop exists for two widths only.
template <FormattedInteger T>
using DigitWord = std::conditional_t<(sizeof(T) <= 4), std::uint32_t, std::uint64_t>;

// The longest plain decimal text: a "-" and the digits.
template <FormattedInteger T>
inline constexpr std::size_t max_plain_decimal_text = 1 + max_decimal_digits<DigitWord<T>>;

template <FormattedInteger T>
Result format_integer_decimal(T value, Formatter& f) {
    using U = DigitWord<T>;
    // A sink with a window takes the plain text straight into it: no sink call, no copy.
    TextSink& sink = f.buf();
    if (max_plain_decimal_text<T> < sink.window_room() && !lays_out_numbers(f.options())) [[likely]] {
        char* const out = sink.window_next();
        out[0] = '-';
        const std::size_t sign = value < 0 ? 1u : 0u;
        sink.commit(sign + put_decimal(out + sign, U(magnitude(value))));
        return success;
    }
    char digits[max_decimal_digits<U>];
    char* const end = digits + sizeof digits;
    const char* const begin = format_decimal(U(magnitude(value)), end);
    return write_integer(f, value >= 0, std::string_view{begin, std::size_t(end - begin)});
}

// The alternate form's mark of hexadecimal digits in the debug form, and the longest text of
// a presentation form: a two-character prefix and the 64 digits of a 64-bit binary magnitude.
inline constexpr std::string_view hex_prefix = "0x";
inline constexpr std::size_t max_prefix_length = 2;
inline constexpr std::size_t max_radix_text = max_prefix_length + max_radix_digits;

// Writes the digits of `magnitude` in `radix` after the "-" of a negative value, with `prefix`
// (at most `max_prefix_length` characters) before the digits under `#`.
Result write_integer_radix(Formatter& f, bool non_negative, std::uint64_t magnitude, Radix radix,
                           std::string_view prefix);

// Writes the hexadecimal digits of `magnitude` (upper or lower case) after the "-" of a
// negative value, with the "0x" prefix under `#`: the debug form under `x?` / `X?`.
Result write_integer_hex(Formatter& f, bool non_negative, std::uint64_t magnitude, bool upper);

// The same for 128-bit magnitudes (int128_form.hpp).
Result write_integer_radix_128(Formatter& f, bool non_negative, Uint128 magnitude, Radix radix,
                               std::string_view prefix);
Result write_integer_hex_128(Formatter& f, bool non_negative, Uint128 magnitude, bool upper);

// The prefix `#` puts before the digits of each base.
inline constexpr std::string_view lower_hex_prefix = "0x";
inline constexpr std::string_view upper_hex_prefix = "0X";
inline constexpr std::string_view octal_prefix = "0";
inline constexpr std::string_view lower_binary_prefix = "0b";
inline constexpr std::string_view upper_binary_prefix = "0B";

// One presentation form of integers: `Radix` digits with `Prefix` under `#`. Octal's "0"
// prefix is left out for the value 0, which reads as octal already.
template <const Radix& R, const std::string_view& Prefix>
struct RadixForm {
    static constexpr OptionSet honoured_options{Option::padding, Option::sign_plus, Option::zero_pad,
                                                Option::alternate};
    template <FormattedInteger T>
    static Result fmt(const T& value, Formatter& f) {
        const std::uint64_t m = magnitude(value);
        const bool octal_zero = R.bits_per_digit == 3 && m == 0;
        return write_integer_radix(f, value >= 0, m, R, octal_zero ? std::string_view{} : Prefix);
    }
};

}  // namespace detail

template <detail::FormattedInteger T>
struct Display<T> {
    static constexpr OptionSet honoured_options{Option::padding, Option::sign_plus, Option::zero_pad};
    static Result fmt(const T& value, Formatter& f) { return detail::format_integer_decimal(value, f); }
};

template <detail::FormattedInteger T>
struct Decimal<T> : Display<T> {};

// The same as the display form unless a debug-hexadecimal flag is set.
template <detail::FormattedInteger T>
struct Debug<T> {
    static constexpr OptionSet honoured_options{Option::padding, Option::sign_plus, Option::zero_pad,
                                                Option::debug_hex, Option::alternate};
    static Result fmt(const T& value, Formatter& f) {
        if (f.debug_lower_hex() || f.debug_upper_hex()) {
            return detail::write_integer_hex(f, value >= 0, detail::magnitude(value), f.debug_upper_hex());
        }
        return detail::format_integer_decimal(value, f);
    }
};

template <detail::FormattedInteger T>
struct LowerHex<T> : detail::RadixForm<detail::lower_hex_radix, detail::lower_hex_prefix> {};

template <detail::FormattedInteger T>
struct UpperHex<T> : detail::RadixForm<detail::upper_hex_radix, detail::upper_hex_prefix> {};

template <detail::FormattedInteger T>
struct Octal<T> : detail::RadixForm<detail::octal_radix, detail::octal_prefix> {};

template <detail::FormattedInteger T>
struct Binary<T> : detail::RadixForm<detail::binary_radix, detail::lower_binary_prefix> {};

// Binary digits with the "0B" prefix under `#`.
template <detail::FormattedInteger T>
struct UpperBinary<T> : detail::RadixForm<detail::binary_radix, detail::upper_binary_prefix> {};

}  // namespace pexora
