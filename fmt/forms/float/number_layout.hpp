#pragma once

// The two notations of a digit string d1...dn with exponent k (the value 0.d1...dn * 10^k).
// Both append parts that refer to `digits`, which must outlive the number.

#include <cstddef>
#include <string_view>

#include "fmt/forms/float/formatted_number.hpp"

namespace pexora::detail {

// Plain decimal notation with at least `min_fraction_digits` digits after the point (0 writes
// no point for a whole number). Appends at most 4 parts.
void decimal_layout(std::string_view digits, int exponent, std::size_t min_fraction_digits,
                    FormattedNumber& number) noexcept;

// Scientific notation: d1, then "." and d2...dn when n > 1, then "e" and the exponent k - 1
// (with "e-" when it is negative). Appends at most 5 parts; needs |k - 1| < 2^16.
void exponent_layout(std::string_view digits, int exponent, FormattedNumber& number) noexcept;

}  // namespace pexora::detail
