#pragma once

// General notation (`g` and `G`), as the C library's %g writes it: the value rounded to P
// significant digits (P the precision, 6 when there is none, 1 when it is 0), then with X the
// decimal exponent of that rounded value, fixed notation with P - 1 - X fraction digits when
// -4 <= X < P, and scientific notation with P - 1 fraction digits otherwise. Trailing zeros of
// the fraction, and then a bare point, are removed unless `alternate` keeps them. The exponent is
// written as C writes it: a sign always and at least two digits (1e+06, 1.5e-05).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/forms/float/number_layout.hpp"
#include "pexora/fmt/forms/float/precise_notation.hpp"

namespace pexora::detail {

// The most significant digits the exact value of a binary64 (or binary32) value can have. A
// finite value is m * 2^e with m < 2^53 and e >= -1074; for e < 0 it is m * 5^-e / 10^-e, whose
// significant digits are those of m * 5^-e < 2^53 * 5^1074. With log10(2) < 0.30103 and
// log10(5) < 0.69898 that is below 10^766.66, so at most 767 digits; for e >= 0 the value is an
// integer below 2^1024, of at most 309 digits. Rounding to more digits than this is exact and
// adds only zeros.
inline constexpr std::size_t max_exact_significant_digits = 767;
static_assert(53 * 30103 + 1074 * 69898 < 767 * 100000, "2^53 * 5^1074 has at most 767 digits");

// The precision %g takes when none is given.
inline constexpr std::uint16_t default_general_precision = 6;

// Writes the finite value `value` (mant 0 for a zero) after `sign` ("" or "-") in general
// notation with `precision` significant digits, under the formatter's width, fill and signs.
Result write_general(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                     bool alternate, MarkerCase marker);

// The exponent as C writes it: the marker and a sign ("e+", "e-", "E+", "E-"), then at least two
// digits. Appends 2 parts; needs |e| < 2^16.
void c_exponent_suffix(int decimal_exponent, MarkerCase marker, FormattedNumber& number) noexcept;

}  // namespace pexora::detail
