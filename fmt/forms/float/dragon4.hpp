#pragma once

// The exact shortest digit method: free-format digit generation on big integers.

#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/binary80.hpp"
#include "pexora/fmt/forms/float/digit_string.hpp"

namespace pexora::detail {

// Yields the shortest digit string inside the rounding interval of `value` (its ends counting
// only when `value.inclusive`), nearest to the value, and of two equally near the larger.
// Never fails; needs a value decoded from a finite non-zero binary64 or binary32.
[[nodiscard]] DigitString dragon4_shortest(const DecodedFloat& value) noexcept;

// The same for a finite non-zero value of the 80-bit extended format (21 digits at most); its
// big integers take some 8 KiB of stack.
[[nodiscard]] DigitString dragon4_shortest(const DecodedExtended& value) noexcept;

}  // namespace pexora::detail
