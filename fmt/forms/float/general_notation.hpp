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

// The most significant digits an exact value m * 2^e (m < 2^64) can have, for the range of the
// smaller big integers (e >= -1075 and a value below 2^1024, see needs_extended_digits), which
// holds every binary64 and binary32 value. For e < 0 the value is m * 5^-e / 10^-e, whose
// significant digits are those of m * 5^-e < 2^64 * 5^1075; with log10(2) < 0.30103 and
// log10(5) < 0.69898 that is below 10^770.67, so at most 771 digits. For e >= 0 the value is an
// integer below 2^1024, of at most 309 digits. Rounding to more digits than this is exact and
// adds only zeros.
inline constexpr std::size_t max_exact_significant_digits = 771;
static_assert(64 * 30103 + 1075 * 69898 < 771 * 100000, "2^64 * 5^1075 has at most 771 digits");

// The same over the rest of the 80-bit extended range: e >= -16445, so below 2^64 * 5^16445 <
// 10^11513.97 for e < 0, and an integer below 2^16384, of at most 4933 digits, otherwise.
inline constexpr std::size_t max_extended_exact_significant_digits = 11514;
static_assert(64 * 30103 + 16445 * 69898 < 11514 * 100000, "2^64 * 5^16445 has at most 11514 digits");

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
