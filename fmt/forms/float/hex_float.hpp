#pragma once

// Hexadecimal floating point (`a` and `A`): the binary significand in hexadecimal digits and the
// binary exponent in decimal, "1.8p+1" for 3, as std::to_chars writes it with
// chars_format::hex: no "0x"; a normal value leads with 1 and its exponent, a subnormal with 0
// and the least normal exponent (0.0000000000001p-1022 for binary64's least), zero is 0p+0.
// Without a precision the fraction's trailing zero digits are left out (and the point with them);
// with a precision p exactly p fraction digits, the significand rounded to nearest with ties to
// even, which may carry into the leading digit (1.f8p+0 to one digit is 2.0p+0).
//
// A `long double` in the 80-bit extended format keeps its stored significand's grouping: the
// leading digit is its top four bits (the integer bit and three fraction bits), then 15 digits,
// so 1 is 8p-3 and the least normal value 8p-16385; a subnormal one leads with 0..7 and the
// same exponent. A carry out of a leading f starts again at 1 with the exponent 4 higher
// (f.f8p-3 to one digit is 1.0p+1).

#include <cstdint>
#include <optional>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/forms/float/number_layout.hpp"

namespace pexora::detail {

// A finite value's significand and exponent as the hexadecimal form shows them: the value is
// (lead + fraction / 2^(4 * fraction_digits)) * 2^exponent.
struct HexSignificand {
    std::uint64_t lead;        // 1 for a normal value, 0 for a subnormal one or zero (0 to f extended)
    std::uint64_t fraction;    // `fraction_digits` hexadecimal digits
    unsigned fraction_digits;  // 13 for binary64, 6 for binary32 (23 bits and one zero bit), 15 extended
    int exponent;
};

[[nodiscard]] HexSignificand hex_significand(double value) noexcept;
[[nodiscard]] HexSignificand hex_significand(float value) noexcept;
[[nodiscard]] HexSignificand hex_significand(long double value) noexcept;  // the extended format only

// Writes `sign` and the hexadecimal form of `s`, under the formatter's width, fill and signs;
// `alternate` writes the point even with no fraction digit.
Result write_hex_float(Formatter& f, std::string_view sign, HexSignificand s,
                       std::optional<std::uint16_t> precision, bool alternate, MarkerCase letters);

}  // namespace pexora::detail
