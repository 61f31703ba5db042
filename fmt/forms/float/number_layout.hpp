#pragma once

// The two notations of a digit string d1...dn with exponent k (the value 0.d1...dn * 10^k).
// Both append parts that refer to `digits`, which must outlive the number.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pexora/fmt/forms/float/formatted_number.hpp"

namespace pexora::detail {

// Plain decimal notation with at least `min_fraction_digits` digits after the point (0 writes
// no point for a whole number). Appends at most 4 parts.
void decimal_layout(std::string_view digits, int exponent, std::size_t min_fraction_digits,
                    FormattedNumber& number) noexcept;

// The case of the exponent marker: "e" (the debug form, `e`) or "E" (`E`).
enum class MarkerCase : std::uint8_t { lower, upper };

// Scientific notation: d1, then "." and d2...dn when n > 1 (the "." alone when n is 1 and
// `point_always`), then "e" and the exponent k - 1 (with "e-" when it is negative). Appends at
// most 5 parts; needs |k - 1| < 2^16.
void exponent_layout(std::string_view digits, int exponent, FormattedNumber& number,
                     MarkerCase marker = MarkerCase::lower, bool point_always = false) noexcept;

// The exponent of scientific notation alone: the marker ("e", "e-", "E" or "E-") and the
// decimal exponent's magnitude without leading zeros. Appends 2 parts; needs |e| < 2^16.
void exponent_suffix(int decimal_exponent, MarkerCase marker, FormattedNumber& number) noexcept;

}  // namespace pexora::detail
