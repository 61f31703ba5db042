#include "pexora/fmt/forms/float/float_form.hpp"

#include <string_view>

#include "pexora/fmt/forms/float/binary32.hpp"
#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/digit_string.hpp"
#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/formatted_number.hpp"
#include "pexora/fmt/forms/float/general_notation.hpp"
#include "pexora/fmt/forms/float/hex_float.hpp"
#include "pexora/fmt/forms/float/notation_text.hpp"
#include "pexora/fmt/forms/float/number_layout.hpp"
#include "pexora/fmt/forms/float/padded_number.hpp"
#include "pexora/fmt/forms/float/precise_notation.hpp"
#include "pexora/fmt/forms/float/shortest_digits.hpp"

namespace pexora {
namespace {

using detail::FloatClass;
using detail::FormattedNumber;
using detail::MarkerCase;
using detail::NumberPart;

// The debug form writes shortest digits 0.d1...dn * 10^k in decimal notation while
// 1e-4 <= 0.d1...dn * 10^k < 1e16, and in scientific notation outside. The rule reads the digits,
// not the value, yet for binary64 it splits the values exactly where comparing the value with
// the two bounds would. 1e16 is a binary64 value whose shortest digits are "1" (k = 17), and
// every value's rounding interval ends short of its neighbours, so a value below 1e16 has
// digits below it. 1e-4 is no binary64 value: the nearest one, just above it, has the digits
// "1" (k = -3), and the one below it lies further away, so its rounding interval ends below 1e-4.
// For binary32 the nearest value lies below 1e-4, yet its shortest digits read 0.0001 all the same.
constexpr int least_decimal_exponent = -3;
constexpr int greatest_decimal_exponent = 16;

template <class T>
std::string_view sign_text(T value, FloatClass c) noexcept {
    return c != FloatClass::nan && detail::sign_bit(value) ? "-" : "";
}

bool uses_scientific(const detail::DigitString& digits) noexcept {
    return digits.exponent < least_decimal_exponent || digits.exponent > greatest_decimal_exponent;
}

// A value written as one or two constant texts: NaN, inf, 0 and 0.0.
Result write_constant(Formatter& f, std::string_view sign, FloatClass c, std::string_view text,
                      std::uint64_t zeros = 0) {
    FormattedNumber number{sign};
    number.push(NumberPart::literal(text));
    if (zeros > 0) number.push(NumberPart::zero_run(zeros));
    return detail::write_padded(f, number, c);
}

// Where a shortest form's text of `length` bytes goes in one piece: the sink's window, when the
// options ask for no layout and the text fits there as `TextSink::append` would put it. Null
// otherwise, and the part lists take the text to the sink with their usual calls.
char* window_for(Formatter& f, std::size_t length) noexcept {
    TextSink& sink = f.buf();
    if (length >= sink.window_room() || lays_out_numbers(f.options())) return nullptr;
    return sink.window_next();
}

// Puts the sign ("" or "-") and yields where the notation begins. Without a sign the '-' is
// overwritten by the notation's first character: no branch on the sign.
char* put_sign(char* out, std::string_view sign) noexcept {
    *out = '-';
    return out + sign.size();
}

// A finite non-zero value's shortest digits in decimal notation with at least
// `min_fraction_digits` fraction digits.
Result write_decimal(Formatter& f, std::string_view sign, const detail::DigitString& digits,
                     std::size_t min_fraction_digits) {
    const std::size_t length = sign.size() + detail::decimal_notation_length(digits, min_fraction_digits);
    if (char* const out = window_for(f, length)) {
        f.buf().commit(sign.size() +
                       detail::put_decimal_notation(put_sign(out, sign), digits, min_fraction_digits));
        return success;
    }
    FormattedNumber number{sign};
    detail::decimal_layout(digits.view(), digits.exponent, min_fraction_digits, number);
    return detail::write_padded(f, number, FloatClass::normal);
}

Result write_scientific(Formatter& f, std::string_view sign, const detail::DigitString& digits,
                        MarkerCase marker = MarkerCase::lower, bool point_always = false) {
    if (char* const out = window_for(f, 1 + detail::max_scientific_notation)) {
        f.buf().commit(sign.size() +
                       detail::put_scientific_notation(put_sign(out, sign), digits, marker, point_always));
        return success;
    }
    FormattedNumber number{sign};
    detail::exponent_layout(digits.view(), digits.exponent, number, marker, point_always);
    return detail::write_padded(f, number, FloatClass::normal);
}

template <class T>
detail::ExactValue exact_value(T value, FloatClass c) noexcept {
    if (c == FloatClass::zero) return {0, 0};
    const detail::DecodedFloat d = detail::decode(value);
    return {d.mant, d.exp};
}

detail::ExactValue exact_value(long double value, FloatClass c) noexcept {
    if (c == FloatClass::zero) return {0, 0};
    const detail::DecodedExtended d = detail::decode_extended(value);
    return {d.significand, d.exp + int(d.shift)};
}

// The shortest digits of a finite non-zero value: the fast method first for binary64 and
// binary32, the exact one alone for the extended format.
template <class T>
detail::DigitString shortest_of(T value) noexcept {
    return detail::shortest_digits(detail::decode(value));
}

detail::DigitString shortest_of(long double value) noexcept {
    return detail::dragon4_shortest(detail::decode_extended(value));
}

// NaN and the infinities under every form and precision: "NaN", "inf" ("NAN", "INF" for `E`).
Result write_non_finite(Formatter& f, std::string_view sign, FloatClass c, MarkerCase marker) {
    const bool upper = marker == MarkerCase::upper;
    if (c == FloatClass::nan) return write_constant(f, sign, c, upper ? "NAN" : "NaN");
    return write_constant(f, sign, c, upper ? "INF" : "inf");
}

constexpr bool is_finite(FloatClass c) noexcept { return c != FloatClass::nan && c != FloatClass::infinite; }

// The display form, and the debug form under a precision.
template <class T>
Result display(T value, Formatter& f) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (!is_finite(c)) return write_non_finite(f, sign, c, MarkerCase::lower);
    if (const auto precision = f.precision())
        return detail::write_fixed(f, sign, exact_value(value, c), *precision);
    if (c == FloatClass::zero) return write_constant(f, sign, c, "0");
    return write_decimal(f, sign, shortest_of(value), 0);
}

template <class T>
Result exponent_form(T value, Formatter& f, MarkerCase marker) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (!is_finite(c)) return write_non_finite(f, sign, c, marker);
    const bool point = f.alternate();
    if (const auto precision = f.precision()) {
        return detail::write_scientific(f, sign, exact_value(value, c), *precision, marker, point);
    }
    if (c == FloatClass::zero) {
        constexpr std::string_view zeros[] = {"0e0", "0.e0", "0E0", "0.E0"};
        return write_constant(f, sign, c, zeros[(marker == MarkerCase::upper ? 2u : 0u) + (point ? 1u : 0u)]);
    }
    return write_scientific(f, sign, shortest_of(value), marker, point);
}

MarkerCase letters(bool upper) noexcept { return upper ? MarkerCase::upper : MarkerCase::lower; }

// The precision `f` and `g` take when none is given, as in the C library.
constexpr std::uint16_t default_precision = 6;

template <class T>
Result fixed_notation(T value, Formatter& f, bool upper) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (!is_finite(c)) return write_non_finite(f, sign, c, letters(upper));
    const std::uint16_t precision = f.precision().value_or(default_precision);
    return detail::write_fixed(f, sign, exact_value(value, c), precision, f.alternate());
}

template <class T>
Result general_notation(T value, Formatter& f, bool upper) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (!is_finite(c)) return write_non_finite(f, sign, c, letters(upper));
    const std::uint16_t precision = f.precision().value_or(default_precision);
    return detail::write_general(f, sign, exact_value(value, c), precision, f.alternate(), letters(upper));
}

template <class T>
Result hex_float_notation(T value, Formatter& f, bool upper) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (!is_finite(c)) return write_non_finite(f, sign, c, letters(upper));
    return detail::write_hex_float(f, sign, detail::hex_significand(value), f.precision(), f.alternate(),
                                   letters(upper));
}

// The debug form without a precision: NaN, inf, 0.0, or the shortest digits with a fraction
// digit at least, in the notation their exponent picks.
template <class T>
Result debug(T value, Formatter& f) {
    if (f.precision()) return display(value, f);
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (!is_finite(c)) return write_non_finite(f, sign, c, MarkerCase::lower);
    if (c == FloatClass::zero) return write_constant(f, sign, c, "0.", 1);
    const detail::DigitString digits = shortest_of(value);
    if (uses_scientific(digits)) return write_scientific(f, sign, digits);
    return write_decimal(f, sign, digits, 1);
}

}  // namespace

Result Display<double>::fmt(const double& value, Formatter& f) { return display(value, f); }
Result Debug<double>::fmt(const double& value, Formatter& f) { return debug(value, f); }
Result Display<float>::fmt(const float& value, Formatter& f) { return display(value, f); }
Result Debug<float>::fmt(const float& value, Formatter& f) { return debug(value, f); }

Result Exponent<double>::fmt(const double& value, Formatter& f) {
    return exponent_form(value, f, MarkerCase::lower);
}
Result UpperExponent<double>::fmt(const double& value, Formatter& f) {
    return exponent_form(value, f, MarkerCase::upper);
}
Result Exponent<float>::fmt(const float& value, Formatter& f) {
    return exponent_form(value, f, MarkerCase::lower);
}
Result UpperExponent<float>::fmt(const float& value, Formatter& f) {
    return exponent_form(value, f, MarkerCase::upper);
}

namespace detail {

Result extended_display(long double value, Formatter& f) { return display(value, f); }
Result extended_debug(long double value, Formatter& f) { return debug(value, f); }
Result extended_exponent(long double value, Formatter& f, bool upper) {
    return exponent_form(value, f, letters(upper));
}
Result extended_fixed(long double value, Formatter& f, bool upper) { return fixed_notation(value, f, upper); }
Result extended_general(long double value, Formatter& f, bool upper) {
    return general_notation(value, f, upper);
}
Result extended_hex_float(long double value, Formatter& f, bool upper) {
    return hex_float_notation(value, f, upper);
}

Result fixed_form(double value, Formatter& f, bool upper) { return fixed_notation(value, f, upper); }
Result fixed_form(float value, Formatter& f, bool upper) { return fixed_notation(value, f, upper); }
Result general_form(double value, Formatter& f, bool upper) { return general_notation(value, f, upper); }
Result general_form(float value, Formatter& f, bool upper) { return general_notation(value, f, upper); }
Result hex_float_form(double value, Formatter& f, bool upper) { return hex_float_notation(value, f, upper); }
Result hex_float_form(float value, Formatter& f, bool upper) { return hex_float_notation(value, f, upper); }

}  // namespace detail

}  // namespace pexora
