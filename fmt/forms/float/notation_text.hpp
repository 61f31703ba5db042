#pragma once

// The two notations of a digit string (number_layout.hpp) written as one text into memory, for
// a sink whose window has room: one pass, no part list, no sink call. They write exactly the
// characters that the part lists of number_layout.hpp stand for.

#include <cstddef>
#include <cstdint>

#include "pexora/fmt/forms/float/digit_string.hpp"
#include "pexora/fmt/forms/float/number_layout.hpp"

namespace pexora::detail {

// The length of decimal notation of 0.d1...dn * 10^k with at least `min_fraction_digits`
// fraction digits, as `decimal_layout` lays it out.
[[nodiscard]] std::size_t decimal_notation_length(const DigitString& digits,
                                                  std::size_t min_fraction_digits) noexcept;

// Writes that notation from `out` on and yields its length; not a byte past it is touched, as
// the window may be a caller's buffer whose rest must stay as it was.
std::size_t put_decimal_notation(char* out, const DigitString& digits,
                                 std::size_t min_fraction_digits) noexcept;

// The longest scientific notation of a shortest digit string: 21 digits, the point, the marker
// and sign of the exponent, and at most 5 exponent digits (|k - 1| < 2^16).
inline constexpr std::size_t max_scientific_notation = max_extended_shortest_digits + 1 + 2 + 5;

// Writes the scientific notation of `exponent_layout` from `out` on and yields its length,
// at most `max_scientific_notation`; not a byte past it is touched.
std::size_t put_scientific_notation(char* out, const DigitString& digits, MarkerCase marker,
                                    bool point_always) noexcept;

}  // namespace pexora::detail
