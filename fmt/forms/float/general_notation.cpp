#include "pexora/fmt/forms/float/general_notation.hpp"

#include <algorithm>
#include <array>

#include "pexora/fmt/core/buffer_format.hpp"
#include "pexora/fmt/forms/float/digit_stream.hpp"
#include "pexora/fmt/forms/float/dragon4_fixed.hpp"
#include "pexora/fmt/forms/float/formatted_number.hpp"
#include "pexora/fmt/forms/float/padded_number.hpp"

namespace pexora::detail {
namespace {

// The significant digits of a value rounded to P places, at most `Capacity` of them, and the
// decimal exponent X of the rounded value: it is d1.d2d3... * 10^X.
template <std::size_t Capacity>
struct RoundedDigits {
    std::array<char, Capacity> chars;
    std::size_t length = 0;
    int exponent = 0;

    [[nodiscard]] std::string_view view() const noexcept { return {chars.data(), length}; }
};

// Rounds a non-zero exact value to min(P, Capacity) digits, ties to even: the same digits that
// P places give, less the zeros that would follow them, when Capacity bounds the digits the
// exact value has.
template <class Digits, std::size_t Capacity>
void round_to_significant(ExactValue value, std::uint16_t precision, RoundedDigits<Capacity>& out) noexcept {
    Digits digits{value.mant, value.exp};
    const std::size_t count = std::min<std::size_t>(precision, Capacity);
    if (digits.rounds_to_power_of_ten(std::int64_t(count))) {
        out.chars[0] = '1';
        out.length = 1;
        out.exponent = digits.exponent();
        return;
    }
    FixedBufferSink sink{out.chars};
    Formatter into{sink};
    DigitStream stream{into, DigitStream::no_point};
    digits.write_rounded(count, stream);
    (void)stream.finish();  // the buffer holds every digit: `count` is at most its size
    out.length = sink.size();
    out.exponent = digits.exponent() - 1;
}

[[nodiscard]] std::string_view without_trailing_zeros(std::string_view digits) noexcept {
    while (digits.size() > 1 && digits.back() == '0')
        digits.remove_suffix(1);
    return digits;
}

// d1, then the point and d2..., then zeros up to `fraction_digits` (when keeping them), and the
// C exponent.
void general_scientific(std::string_view digits, int exponent, std::size_t fraction_digits, bool alternate,
                        MarkerCase marker, FormattedNumber& number) noexcept {
    number.push(NumberPart::literal(digits.substr(0, 1)));
    const std::string_view rest = digits.substr(1);
    if (!rest.empty() || alternate) number.push(NumberPart::literal("."));
    if (!rest.empty()) number.push(NumberPart::literal(rest));
    if (alternate && fraction_digits > rest.size()) {
        number.push(NumberPart::zero_run(fraction_digits - rest.size()));
    }
    c_exponent_suffix(exponent, marker, number);
}

// Fixed notation of d1d2... * 10^(X + 1 - n), with `fraction_digits` fraction digits when keeping
// trailing zeros (and then a point always), and only those the digits need otherwise.
void general_fixed(std::string_view digits, int exponent, std::size_t fraction_digits, bool alternate,
                   FormattedNumber& number) noexcept {
    const int integer_digits = exponent + 1;
    decimal_layout(digits, integer_digits, alternate ? fraction_digits : 0, number);
    const bool has_point = integer_digits <= 0 || std::size_t(integer_digits) < digits.size() ||
                           (alternate && fraction_digits > 0);
    if (alternate && !has_point) number.push(NumberPart::literal("."));
}

// %g's layout of the value, rounded with `Digits` into a buffer of `Capacity` digits.
template <class Digits, std::size_t Capacity>
Result general_of(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                  bool alternate, MarkerCase marker) {
    const std::uint16_t p = precision == 0 ? 1 : precision;
    RoundedDigits<Capacity> rounded;
    if (value.mant == 0) {
        rounded.chars[0] = '0';
        rounded.length = 1;
    } else {
        round_to_significant<Digits>(value, p, rounded);
    }
    const std::string_view digits = alternate ? rounded.view() : without_trailing_zeros(rounded.view());
    const int x = rounded.exponent;
    FormattedNumber number{sign};
    if (x >= -4 && x < int(p)) {
        general_fixed(digits, x, std::size_t(int(p) - 1 - x), alternate, number);
    } else {
        general_scientific(digits, x, std::size_t(p) - 1, alternate, marker, number);
    }
    return write_padded(f, number, value.mant == 0 ? FloatClass::zero : FloatClass::normal);
}

}  // namespace

Result write_general(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                     bool alternate, MarkerCase marker) {
    // Only extended values need the larger integers and buffer; the others keep to the smaller.
    if (needs_extended_digits(value.mant, value.exp)) {
        return general_of<ExtendedExactDigits, max_extended_exact_significant_digits>(
            f, sign, value, precision, alternate, marker);
    }
    return general_of<ExactDigits, max_exact_significant_digits>(f, sign, value, precision, alternate,
                                                                 marker);
}

void c_exponent_suffix(int decimal_exponent, MarkerCase marker, FormattedNumber& number) noexcept {
    const bool upper = marker == MarkerCase::upper;
    const bool negative = decimal_exponent < 0;
    const auto magnitude = std::uint16_t(negative ? -decimal_exponent : decimal_exponent);
    // Index: upper case (2), negative (1); the one-digit forms add their leading zero.
    constexpr std::string_view markers[] = {"e+", "e-", "E+", "E-"};
    constexpr std::string_view one_digit[] = {"e+0", "e-0", "E+0", "E-0"};
    const std::size_t i = (upper ? 2u : 0u) + (negative ? 1u : 0u);
    number.push(NumberPart::literal(magnitude < 10 ? one_digit[i] : markers[i]));
    number.push(NumberPart::small_number(magnitude));
}

}  // namespace pexora::detail
