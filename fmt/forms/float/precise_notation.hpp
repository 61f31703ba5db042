#pragma once

// The float forms with a precision p: the exact binary value correctly rounded (ties to even)
// at a fixed decimal position, written as the digits are made, so that no precision or
// magnitude needs a buffer of the text's length.

#include <cstdint>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/forms/float/number_layout.hpp"

namespace pexora::detail {

// The exact value mant * 2^exp of a finite value: mant is 0 for a zero, and else as decode
// yields it.
struct ExactValue {
    std::uint64_t mant;
    int exp;
};

// Decimal notation with exactly `precision` fraction digits (no point when it is 0): the value
// rounded to a multiple of 10^-precision. `sign` is "" or "-"; a value that rounds to zero
// keeps its sign ("-0.00"). Padded under the formatter's options. `point_always` writes the
// point after the digits when the precision is 0 ("2.", the alternate form).
// The 128-bit integer method first, and Dragon4 when it declines.
Result write_fixed(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                   bool point_always = false);

// The same through Dragon4 alone; needs a non-zero value. Tests compare the two methods with it.
Result write_fixed_exact(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                         bool point_always = false);

// Scientific notation with `precision` digits after the point: d.ddd, then the marker and the
// exponent as the shortest scientific form writes them ("1.50e-5"). Zero is "0.00e0".
// `point_always` writes the point after d when the precision is 0 ("2.e0").
Result write_scientific(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                        MarkerCase marker, bool point_always = false);

}  // namespace pexora::detail
