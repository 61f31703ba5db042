#pragma once

// The shortest digit string of a binary64 or binary32 value: fast when it can be, exact always.

#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/digit_string.hpp"

namespace pexora::detail {

// The digit string d1...dn, k of the value: inside its rounding interval, no shorter string is;
// of the n-digit strings inside, the nearest to the value, and of two equally near the larger.
// Needs a value decoded from a finite non-zero binary64 or binary32 (9 digits at most then).
[[nodiscard]] DigitString shortest_digits(const DecodedFloat& value) noexcept;

}  // namespace pexora::detail
