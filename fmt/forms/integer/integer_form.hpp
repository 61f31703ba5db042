#pragma once

// Display and debug forms of the integers: decimal text, a "-" before negative values.

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "fmt/core/forms.hpp"
#include "fmt/core/formatter.hpp"
#include "fmt/forms/integer/decimal_digits.hpp"

namespace pexora {

// Writes the sign of a negative integer (one `write_char` of "-") and then its 1 to 20
// digits in one `write_str`.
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

Result write_integer_hex(Formatter& f, bool non_negative, std::uint64_t magnitude, bool upper);

}  // namespace detail

template <detail::FormattedInteger T>
struct Display<T> {
    static Result fmt(const T& value, Formatter& f) { return detail::format_integer_decimal(value, f); }
};

// The same as the display form unless a debug-hexadecimal flag is set.
template <detail::FormattedInteger T>
struct Debug<T> {
    static Result fmt(const T& value, Formatter& f) {
        if (f.debug_lower_hex() || f.debug_upper_hex()) {
            return detail::write_integer_hex(f, value >= 0, detail::magnitude(value), f.debug_upper_hex());
        }
        return detail::format_integer_decimal(value, f);
    }
};

}  // namespace pexora
