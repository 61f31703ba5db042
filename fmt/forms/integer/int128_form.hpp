#pragma once

// `__int128` and `unsigned __int128` have the forms of the other integers, with the same options
// and the same text: decimal display, `d` and debug forms (`x?` / `X?` in the debug form), the
// presentation forms `x`, `X`, `o`, `b`, `B` with their `#` prefixes, and width, fill, `+` and
// `0`; their `c` form is the other integers' (character/character_form.hpp). Their magnitudes
// take up to 39 decimal or 128 binary digits.

#include <concepts>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/forms/integer/decimal_digits.hpp"
#include "pexora/fmt/forms/integer/int128.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/integer/radix_digits.hpp"

namespace pexora {

namespace detail {

template <class T>
concept Integer128 = std::same_as<T, Int128> || std::same_as<T, Uint128>;

// The magnitude as an unsigned 128-bit number, so the most negative value needs no special case.
template <Integer128 T>
constexpr Uint128 magnitude_128(T value) noexcept {
    return value < 0 ? Uint128{0} - Uint128(value) : Uint128(value);
}

template <Integer128 T>
Result format_integer_128_decimal(T value, Formatter& f) {
    char digits[max_decimal_digits_128];
    char* const end = digits + sizeof digits;
    const char* const begin = format_decimal(magnitude_128(value), end);
    return write_integer(f, value >= 0, std::string_view{begin, std::size_t(end - begin)});
}

// One presentation form: `R` digits with `Prefix` under `#`, none for an octal 0.
template <const Radix& R, const std::string_view& Prefix>
struct Radix128Form {
    static constexpr OptionSet honoured_options = LowerHex<int>::honoured_options;
    template <Integer128 T>
    static Result fmt(const T& value, Formatter& f) {
        const Uint128 m = magnitude_128(value);
        const bool octal_zero = R.bits_per_digit == 3 && m == 0;
        return write_integer_radix_128(f, value >= 0, m, R, octal_zero ? std::string_view{} : Prefix);
    }
};

}  // namespace detail

template <detail::Integer128 T>
struct Display<T> {
    static constexpr OptionSet honoured_options = Display<int>::honoured_options;
    static Result fmt(const T& value, Formatter& f) { return detail::format_integer_128_decimal(value, f); }
};

template <detail::Integer128 T>
struct Debug<T> {
    static constexpr OptionSet honoured_options = Debug<int>::honoured_options;
    static Result fmt(const T& value, Formatter& f) {
        if (f.debug_lower_hex() || f.debug_upper_hex()) {
            return detail::write_integer_hex_128(f, value >= 0, detail::magnitude_128(value),
                                                 f.debug_upper_hex());
        }
        return detail::format_integer_128_decimal(value, f);
    }
};

template <detail::Integer128 T>
struct Decimal<T> : Display<T> {};

template <detail::Integer128 T>
struct LowerHex<T> : detail::Radix128Form<detail::lower_hex_radix, detail::lower_hex_prefix> {};
template <detail::Integer128 T>
struct UpperHex<T> : detail::Radix128Form<detail::upper_hex_radix, detail::upper_hex_prefix> {};
template <detail::Integer128 T>
struct Octal<T> : detail::Radix128Form<detail::octal_radix, detail::octal_prefix> {};
template <detail::Integer128 T>
struct Binary<T> : detail::Radix128Form<detail::binary_radix, detail::lower_binary_prefix> {};
template <detail::Integer128 T>
struct UpperBinary<T> : detail::Radix128Form<detail::binary_radix, detail::upper_binary_prefix> {};

}  // namespace pexora
