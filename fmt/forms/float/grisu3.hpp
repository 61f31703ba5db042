#pragma once

// The fast shortest digit method: 64-bit integer arithmetic over cached powers of ten.

#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/digit_string.hpp"

namespace pexora::detail {

// Writes into `out` the digit string that dragon4_shortest yields for `value` and yields true,
// or yields false (undecided, `out` unspecified) when the approximation cannot prove its
// candidate is that string: when the candidate lies too near an end of the interval, or the
// value too near the midpoint of two candidates (every exact tie among them). The digits go
// straight into the caller's buffer, which is cheaper than returning them.
[[nodiscard]] bool grisu3_shortest(const DecodedFloat& value, DigitString& out) noexcept;

}  // namespace pexora::detail
