#pragma once

// The fast shortest digit method: 64-bit integer arithmetic over cached powers of ten.

#include <optional>

#include "fmt/forms/float/binary64.hpp"
#include "fmt/forms/float/digit_string.hpp"

namespace pexora::detail {

// Yields the digit string that dragon4_shortest yields for `value`, or nothing (undecided)
// when the approximation cannot prove its candidate is that string: when the candidate lies
// too near an end of the interval, or the value too near the midpoint of two candidates
// (every exact tie among them).
[[nodiscard]] std::optional<DigitString> grisu3_shortest(const DecodedFloat& value) noexcept;

}  // namespace pexora::detail
