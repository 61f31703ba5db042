#include "fmt/forms/float/float_form.hpp"

#include <string_view>

#include "fmt/forms/float/binary64.hpp"
#include "fmt/forms/float/digit_string.hpp"
#include "fmt/forms/float/formatted_number.hpp"
#include "fmt/forms/float/number_layout.hpp"
#include "fmt/forms/float/shortest_digits.hpp"

namespace pexora {
namespace {

using detail::FloatClass;
using detail::FormattedNumber;
using detail::NumberPart;

// From here on the debug form uses scientific notation. 1e-4 is not a binary64 value; the
// nearest one lies just above it, yet no binary64 value lies between the two, so comparing
// with it answers as comparing with 1e-4 would.
constexpr double scientific_at_or_above = 1e16;
constexpr double scientific_below = 1e-4;

std::string_view sign_text(double value, FloatClass c) noexcept {
    return c != FloatClass::nan && detail::sign_bit(value) ? "-" : "";
}

bool uses_scientific(double value) noexcept {
    const double magnitude = abs(value);
    return magnitude >= scientific_at_or_above || (magnitude != 0 && magnitude < scientific_below);
}

// A value written as one or two constant texts: NaN, inf, 0 and 0.0.
Result write_constant(Formatter& f, std::string_view sign, std::string_view text, std::uint64_t zeros = 0) {
    FormattedNumber number{sign};
    number.push(NumberPart::literal(text));
    if (zeros > 0) number.push(NumberPart::zero_run(zeros));
    return detail::write_number(f, number);
}

// A finite non-zero value in decimal notation with at least `min_fraction_digits` fraction digits.
Result write_decimal(Formatter& f, std::string_view sign, double value, std::size_t min_fraction_digits) {
    const detail::DigitString digits = detail::shortest_digits(detail::decode(value));
    FormattedNumber number{sign};
    detail::decimal_layout(digits.view(), digits.exponent, min_fraction_digits, number);
    return detail::write_number(f, number);
}

Result write_scientific(Formatter& f, std::string_view sign, double value) {
    const detail::DigitString digits = detail::shortest_digits(detail::decode(value));
    FormattedNumber number{sign};
    detail::exponent_layout(digits.view(), digits.exponent, number);
    return detail::write_number(f, number);
}

}  // namespace

Result Display<double>::fmt(const double& value, Formatter& f) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    switch (c) {
    case FloatClass::nan: return write_constant(f, sign, "NaN");
    case FloatClass::infinite: return write_constant(f, sign, "inf");
    case FloatClass::zero: return write_constant(f, sign, "0");
    case FloatClass::subnormal:
    case FloatClass::normal: break;
    }
    return write_decimal(f, sign, value, 0);
}

Result Debug<double>::fmt(const double& value, Formatter& f) {
    const FloatClass c = detail::classify(value);
    const std::string_view sign = sign_text(value, c);
    if (c == FloatClass::infinite) return write_constant(f, sign, "inf");  // always scientific
    if (uses_scientific(value)) return write_scientific(f, sign, value);
    switch (c) {
    case FloatClass::nan: return write_constant(f, sign, "NaN");
    case FloatClass::zero: return write_constant(f, sign, "0.", 1);
    case FloatClass::infinite:
    case FloatClass::subnormal:
    case FloatClass::normal: break;
    }
    return write_decimal(f, sign, value, 1);
}

}  // namespace pexora
