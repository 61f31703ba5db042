#include "pexora/fmt/forms/float/shortest_digits.hpp"

#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"

namespace pexora::detail {

// The fast method proves its answer for all but a small share of values and declines the
// rest, which the exact method then settles.
DigitString shortest_digits(const DecodedFloat& value) noexcept {
    DigitString digits;
    if (!grisu3_shortest(value, digits)) digits = dragon4_shortest(value);
    return digits;
}

}  // namespace pexora::detail
