#pragma once

// The forms of binary64 (`double`) and binary32 (`float`) values, and their absolute value.
//
// Display and debug forms write the shortest digits that read back to the same value (read
// back as a `float` for binary32). The display form never uses an exponent and writes no
// fraction digit the value does not need (7, 0.15, 1 followed by 21 zeros); the debug form
// writes at least one fraction digit (7.0) and switches to scientific notation when the
// shortest digits stand for 1e16 and above or for less than 1e-4 (1e16, 9e-5). For binary64 that
// is the same as comparing the value; {:?} of 1e-4f, which lies just below 1e-4, reads 0.0001 as
// its digits do.
// Negative values, negative zero and negative infinity carry a "-"; a NaN never does. NaN and the infinities read "NaN", "inf", "-inf".
//
// `e` and `E` (the forms `Exponent` and `UpperExponent`): the shortest digits in scientific
// notation, 1.5e-5 and 1.5E-5, 1e0 for one, 0e0 for zero; under `E` NaN and the infinities
// read "NAN", "INF", "-INF", so that the whole text is upper case.
//
// Options, the same for every form: width, fill and alignment (right by default); `+` (a "+"
// before a non-negative value other than NaN); `0` (zeros between the sign and the digits up
// to the width, for finite values only: NaN and the infinities take the fill). A precision p
// gives exactly p digits after the point (none, and no point, for 0), the exact binary value
// rounded to nearest with ties to even: in decimal notation for the display and debug forms
// ({:.1} of 0.25 is 0.2, {:.2} of 1e300 its 301 integer digits and .00), in scientific
// notation for `e` and `E` ({:.2e} of 1234.5 is 1.23e3). Under options that ask for no layout
// (no width, no `+`, no ` `), the shortest forms make the same sink calls as with no options at
// all. No form allocates, whatever the precision; a form fails only when the sink does.
//
// The forms of the C library's conversions, with the same options and `#` besides:
//   `f` / `F` (`Fixed`, `UpperFixed`): decimal notation with the precision's fraction digits, 6
//       without one, rounded as above ({:f} of 0.1 is 0.100000);
//   `g` / `G` (`General`, `UpperGeneral`): %g's general notation (general_notation.hpp),
//       1e+06 and 1.5e-05 with the exponent spelled as C spells it;
//   `a` / `A` (`HexFloat`, `UpperHexFloat`): hexadecimal floating point (hex_float.hpp).
// `#` writes a point even with no fraction digit, and keeps %g's trailing zeros; it works on
// `e` and `E` too. The upper-case forms write their letters and NaN and the infinities
// ("NAN", "INF") in upper case; the lower-case ones spell them "NaN" and "inf" as `{}` does.

#include <bit>
#include <concepts>
#include <cstdint>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/forms/float/binary80.hpp"

namespace pexora {

namespace detail {

inline constexpr OptionSet float_options{Option::padding, Option::precision, Option::sign_plus,
                                         Option::zero_pad};

// What the presentation forms honour: the same, and `#`.
inline constexpr OptionSet float_presentation_options = float_options.with(Option::alternate);

template <class T>
concept StandardFloat = std::same_as<T, double> || std::same_as<T, float>;

// The presentation forms' work, for both types; `upper` is the case of their letters.
Result fixed_form(double value, Formatter& f, bool upper);
Result fixed_form(float value, Formatter& f, bool upper);
Result general_form(double value, Formatter& f, bool upper);
Result general_form(float value, Formatter& f, bool upper);
Result hex_float_form(double value, Formatter& f, bool upper);
Result hex_float_form(float value, Formatter& f, bool upper);

}  // namespace detail

template <>
struct Display<double> {
    static constexpr OptionSet honoured_options = detail::float_options;
    static Result fmt(const double& value, Formatter& f);
};

template <>
struct Debug<double> {
    static constexpr OptionSet honoured_options = detail::float_options;
    static Result fmt(const double& value, Formatter& f);
};

template <>
struct Exponent<double> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const double& value, Formatter& f);
};

template <>
struct UpperExponent<double> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const double& value, Formatter& f);
};

template <>
struct Display<float> {
    static constexpr OptionSet honoured_options = detail::float_options;
    static Result fmt(const float& value, Formatter& f);
};

template <>
struct Debug<float> {
    static constexpr OptionSet honoured_options = detail::float_options;
    static Result fmt(const float& value, Formatter& f);
};

template <>
struct Exponent<float> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const float& value, Formatter& f);
};

template <>
struct UpperExponent<float> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const float& value, Formatter& f);
};

template <detail::StandardFloat T>
struct Fixed<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::fixed_form(value, f, false); }
};

template <detail::StandardFloat T>
struct UpperFixed<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::fixed_form(value, f, true); }
};

template <detail::StandardFloat T>
struct General<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::general_form(value, f, false); }
};

template <detail::StandardFloat T>
struct UpperGeneral<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::general_form(value, f, true); }
};

template <detail::StandardFloat T>
struct HexFloat<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::hex_float_form(value, f, false); }
};

template <detail::StandardFloat T>
struct UpperHexFloat<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::hex_float_form(value, f, true); }
};

namespace detail {

// `long double` in the 80-bit extended format: every form above by the same rules, the shortest
// digits (up to 21) reading back as a `long double`, and a precision's digits, all by the exact
// method; `a` and `A` group its significand as hex_float.hpp says (1 is 8p-3).
template <class T>
concept ExtendedFloat = std::same_as<T, long double> && long_double_is_extended;

Result extended_display(long double value, Formatter& f);
Result extended_debug(long double value, Formatter& f);
Result extended_exponent(long double value, Formatter& f, bool upper);
Result extended_fixed(long double value, Formatter& f, bool upper);
Result extended_general(long double value, Formatter& f, bool upper);
Result extended_hex_float(long double value, Formatter& f, bool upper);

}  // namespace detail

template <detail::ExtendedFloat T>
struct Display<T> {
    static constexpr OptionSet honoured_options = detail::float_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_display(value, f); }
};

template <detail::ExtendedFloat T>
struct Debug<T> {
    static constexpr OptionSet honoured_options = detail::float_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_debug(value, f); }
};

template <detail::ExtendedFloat T>
struct Exponent<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_exponent(value, f, false); }
};

template <detail::ExtendedFloat T>
struct UpperExponent<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_exponent(value, f, true); }
};

template <detail::ExtendedFloat T>
struct Fixed<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_fixed(value, f, false); }
};

template <detail::ExtendedFloat T>
struct UpperFixed<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_fixed(value, f, true); }
};

template <detail::ExtendedFloat T>
struct General<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_general(value, f, false); }
};

template <detail::ExtendedFloat T>
struct UpperGeneral<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_general(value, f, true); }
};

template <detail::ExtendedFloat T>
struct HexFloat<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_hex_float(value, f, false); }
};

template <detail::ExtendedFloat T>
struct UpperHexFloat<T> {
    static constexpr OptionSet honoured_options = detail::float_presentation_options;
    static Result fmt(const T& value, Formatter& f) { return detail::extended_hex_float(value, f, true); }
};

// The value with its sign bit cleared and every other bit kept (a NaN stays a NaN).
[[nodiscard]] constexpr double abs(double value) noexcept {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) & ~(std::uint64_t{1} << 63));
}

[[nodiscard]] constexpr float abs(float value) noexcept {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) & ~(std::uint32_t{1} << 31));
}

}  // namespace pexora
