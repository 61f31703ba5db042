#pragma once

// Display and debug forms of the integers: decimal text, a "-" before negative values.
//
// Options: width, fill and alignment (right by default), `+` (a "+" before non-negative
// values), `0` (zeros between sign and digits up to the width); the debug form also takes
// `x?` / `X?` (the magnitude's hexadecimal digits after any "-") and, with them, `#` (a "0x"
// prefix before the digits and any zeros). With none of width and `+`, the sink calls are
// the plain ones: `write_char` of "-" for a negative value, then one `write_str`.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "fmt/core/forms.hpp"
#include "fmt/core/formatter.hpp"
#include "fmt/core/honoured_options.hpp"
#include "fmt/forms/integer/decimal_digits.hpp"

namespace pexora {

// Writes the sign of a negative integer (one `write_char` of "-") and then its 1 to 20
// digits in one `write_str`; under a width or `+`, the number laid out by `pad_number`.
Result write_integer(Formatter& f, bool non_negative, std::string_view digits);

namespace detail {

// The integer types with text forms: the 32- and 64-bit ones, signed and unsigned.
template <class T>
concept FormattedInteger = std::integral<T> && !std::same_as<T, bool> &&
                           (sizeof(T) == 4 || sizeof(T) == 8);

// The magnitude as an unsigned number of the same width, so the most negative value needs
// no special case.
template <FormattedInteger T>
constexpr std::make_unsigned_t<T> magnitude(T value) noexcept {
    using U = std::make_unsigned_t<T>;
    return value < 0 ? U(0) - U(value) : U(value);
}

template <FormattedInteger T>
Result format_integer_decimal(T value, Formatter& f) {
    using U = std::make_unsigned_t<T>;
    char digits[max_decimal_digits<U>];
    char* const end = digits + sizeof digits;
    const char* const begin = format_decimal(magnitude(value), end);
    return write_integer(f, value >= 0, std::string_view{begin, std::size_t(end - begin)});
}

// The alternate form's mark of hexadecimal digits, and the longest hexadecimal text: the
// prefix and the 16 digits of a 64-bit magnitude.
inline constexpr std::string_view hex_prefix = "0x";
inline constexpr std::size_t max_hex_text = hex_prefix.size() + 16;

// `write_integer` for a `text` made of a prefix of `prefix_length` bytes and the digits: the
// plain form writes them in one `write_str`, a laid-out one puts zeros between the two.
Result write_prefixed_integer(Formatter& f, bool non_negative, std::string_view text, std::size_t prefix_length);

// Writes the hexadecimal digits of `magnitude` (upper or lower case) after the "-" of a
// negative value, with the "0x" prefix under `#`.
Result write_integer_hex(Formatter& f, bool non_negative, std::uint64_t magnitude, bool upper);

}  // namespace detail

template <detail::FormattedInteger T>
struct Display<T> {
    static constexpr OptionSet honoured_options{Option::padding, Option::sign_plus, Option::zero_pad};
    static Result fmt(const T& value, Formatter& f) { return detail::format_integer_decimal(value, f); }
};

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

}  // namespace pexora
