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

// Lays out the finite non-zero value's digits, which `digits` keeps alive.
void lay_out_decimal(double value, std::size_t min_fraction_digits, detail::DigitString& digits,
                     FormattedNumber& number) noexcept {
    digits = detail::shortest_digits(detail::decode(value));
    detail::decimal_layout(digits.view(), digits.exponent, min_fraction_digits, number);
}

Result scientific_form(double value, Formatter& f) {
    const FloatClass c = detail::classify(value);
    FormattedNumber number{sign_text(value, c)};
    detail::DigitString digits;
    if (c == FloatClass::infinite) {
        number.push(NumberPart::literal("inf"));
    } else {
        digits = detail::shortest_digits(detail::decode(value));
        detail::exponent_layout(digits.view(), digits.exponent, number);
    }
    return detail::write_number(f, number);
}

}  // namespace

Result Display<double>::fmt(const double& value, Formatter& f) {
    const FloatClass c = detail::classify(value);
    FormattedNumber number{sign_text(value, c)};
    detail::DigitString digits;
    switch (c) {
    case FloatClass::nan: number.push(NumberPart::literal("NaN")); break;
    case FloatClass::infinite: number.push(NumberPart::literal("inf")); break;
    case FloatClass::zero: number.push(NumberPart::literal("0")); break;
    case FloatClass::subnormal:
    case FloatClass::normal: lay_out_decimal(value, 0, digits, number); break;
    }
    return detail::write_number(f, number);
}

Result Debug<double>::fmt(const double& value, Formatter& f) {
    if (uses_scientific(value)) return scientific_form(value, f);
    const FloatClass c = detail::classify(value);
    FormattedNumber number{sign_text(value, c)};
    detail::DigitString digits;
    switch (c) {
    case FloatClass::nan: number.push(NumberPart::literal("NaN")); break;
    case FloatClass::infinite: break;  // always scientific
    case FloatClass::zero:
        number.push(NumberPart::literal("0."));
        number.push(NumberPart::zero_run(1));
        break;
    case FloatClass::subnormal:
    case FloatClass::normal: lay_out_decimal(value, 1, digits, number); break;
    }
    return detail::write_number(f, number);
}

}  // namespace pexora
