#pragma once

// One entry of the table of cached powers of ten.

#include <cstdint>

namespace pexora::detail {

// 10^decimal_exponent ~ significand * 2^binary_exponent, the significand normalised
// (2^63 <= significand < 2^64) and rounded to nearest, so within half a unit of its last place.
struct CachedPower {
    std::uint64_t significand;
    std::int16_t binary_exponent;
    std::int16_t decimal_exponent;
};

}  // namespace pexora::detail
