/*
 * Writes a value with exactly `precision` fraction digits, in fixed or scientific notation. Fixed
 * notation first tries to get the whole scaled value as one integer and falls back to
 * digit-by-digit generation when that is declined; scientific notation generates digits for every
 * nonzero value. The generating paths first ask whether rounding carries into a power of ten,
 * since a carry changes the digit count and exponent. With that excluded, the body length is known
 * before any digit exists, which padding needs, and the digits can go to the formatter as they are
 * made.
 */
#include "pexora/fmt/forms/float/precise_notation.hpp"

#include <cstddef>

#include "pexora/fmt/forms/float/dragon4_fixed.hpp"
#include "pexora/fmt/forms/float/fixed_integer_digits.hpp"
#include "pexora/fmt/forms/float/formatted_number.hpp"
#include "pexora/fmt/forms/float/padded_number.hpp"

namespace pexora::detail {
namespace {

// `digit` ("0" or "1"), then "." and `precision` zeros when there are fraction digits: zero, or
// the power of ten that rounding carried into in scientific notation.
void digit_with_zero_fraction(std::string_view digit, std::uint16_t precision,
                              FormattedNumber& number) noexcept {
    number.push(NumberPart::literal(digit));
    if (precision > 0) {
        number.push(NumberPart::literal("."));
        number.push(NumberPart::zero_run(precision));
    }
}

// The point of the alternate form, where a precision of 0 leaves the digits without one.
void point_if_none(std::uint16_t precision, bool point_always, FormattedNumber& number) noexcept {
    if (point_always && precision == 0) number.push(NumberPart::literal("."));
}

// The digits of a rounded fixed-notation value of k integer positions (k <= 0: none), written as
// they are made: "0." and -k zeros before them when k <= 0, the point after k of them otherwise.
template <class Digits>
Result write_fixed_digits(Formatter& f, std::string_view sign, Digits& digits, std::uint16_t precision,
                          bool point_always) {
    const int k = digits.exponent();
    // Digits to generate, counted from the first nonzero one: 123.45 at precision 2 has k = 3 and
    // needs 5, while 0.0123 at precision 4 has k = -1 and needs 3, its other zero coming from
    // `lead`.
    const auto count = std::uint64_t(k + precision);  // >= 1
    // The sign stays empty because `write_laid_out` writes the real one, ahead of the body.
    FormattedNumber lead{""};
    if (k <= 0) {
        lead.push(NumberPart::literal("0."));
        lead.push(NumberPart::zero_run(std::uint64_t(-k)));
    }
    // For k <= 0 the point is already in `lead`, so the stream must not insert a second one.
    const std::uint64_t point = k > 0 && precision > 0 ? std::uint64_t(k) : DigitStream::no_point;
    const bool trailing_point = point_always && precision == 0;
    // Must equal what the callback writes, or the padding is off. 123.45 gives 3 + 3 = 6; 0.0123
    // gives 1 + 5 = 6, the 1 being the zero before the point.
    const std::size_t body_length =
        std::size_t(k > 0 ? k : 1) + (precision > 0 ? precision + 1u : 0u) + (trailing_point ? 1u : 0u);
    return write_laid_out(f, sign, body_length, FloatClass::normal, [&]() -> Result {
        if (!write_number_parts(f, lead)) return FormatError{};
        DigitStream stream{f, point};
        digits.write_rounded(count, stream);
        // `finish` comes before the trailing point, which goes to the formatter directly and has
        // to follow the last digit. It is also where a failure during digit writing is noticed.
        if (!stream.finish()) return FormatError{};
        return trailing_point ? f.write_str(".") : success;
    });
}

// N = round(value * 10^precision) with the point put `precision` digits from its right.
void scaled_integer_layout(std::string_view n, std::uint16_t precision, FormattedNumber& number) noexcept {
    // More digits than the fraction takes leave an integer part: "12345" at precision 2 is 123.45.
    // At precision 0 this branch takes every N, "0" included.
    if (n.size() > precision) {
        number.push(NumberPart::literal(n.substr(0, n.size() - precision)));
        if (precision == 0) return;
        number.push(NumberPart::literal("."));
        number.push(NumberPart::literal(n.substr(n.size() - precision)));
    } else if (n == "0") {
        digit_with_zero_fraction("0", precision, number);
    } else {
        number.push(NumberPart::literal("0."));
        // "45" at precision 4 gets two zeros and becomes 0.0045; with as many digits as the
        // precision the run is empty.
        number.push(NumberPart::zero_run(precision - n.size()));
        number.push(NumberPart::literal(n));
    }
}

template <class Digits>
Result fixed_exact(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                   bool point_always) {
    FormattedNumber number{sign};
    Digits digits{value.mant, value.exp};
    // Signed, as the last kept place can lie above the first digit: 0.0004 has exponent -3, so
    // precision 2 gives -1.
    const std::int64_t count = std::int64_t(digits.exponent()) + precision;
    // Asked before the test for count <= 0, because a value with no kept digit can still round up:
    // 0.7 at precision 0 has count 0 and becomes 1. Likewise 9.996 at precision 2 becomes a "1"
    // with exponent 2, laid out as 10.00.
    if (digits.rounds_to_power_of_ten(count)) {
        decimal_layout("1", digits.exponent() + 1, precision, number);
    } else if (count <= 0) {  // below half a unit of the last place
        digit_with_zero_fraction("0", precision, number);
    } else {
        return write_fixed_digits(f, sign, digits, precision, point_always);
    }
    point_if_none(precision, point_always, number);
    return write_padded(f, number, FloatClass::normal);
}

template <class Digits>
Result scientific_exact(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                        MarkerCase marker, bool point_always) {
    FormattedNumber number{sign};
    Digits digits{value.mant, value.exp};
    // One digit before the point and `precision` after it.
    const std::uint64_t count = std::uint64_t(precision) + 1;
    if (digits.rounds_to_power_of_ten(std::int64_t(count))) {
        digit_with_zero_fraction("1", precision, number);
        point_if_none(precision, point_always, number);
        // The carry raises the exponent by one, so the usual - 1 is absent: 9.96 at precision 1
        // has exponent 1 and becomes 1.0e1.
        exponent_suffix(digits.exponent(), marker, number);
        return write_padded(f, number, FloatClass::normal);
    }
    FormattedNumber suffix{""};
    exponent_suffix(digits.exponent() - 1, marker, suffix);
    const bool trailing_point = point_always && precision == 0;
    // 1.25e-7 at precision 2 counts 3 digits, the point and 3 characters of suffix, 7 in all. The
    // suffix is built beforehand because its length depends on the exponent.
    const std::size_t body_length =
        std::size_t(count + (precision > 0 || trailing_point ? 1 : 0) + suffix.length());
    return write_laid_out(f, sign, body_length, FloatClass::normal, [&]() -> Result {
        DigitStream stream{f, precision > 0 ? 1 : DigitStream::no_point};
        digits.write_rounded(count, stream);
        // The digits must be finished before the point and suffix, which bypass the stream.
        if (!stream.finish() || (trailing_point && !f.write_str("."))) return FormatError{};
        return write_number_parts(f, suffix);
    });
}

}  // namespace

Result write_fixed(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                   bool point_always) {
    FormattedNumber number{sign};
    // Zero has no leading digit to take an exponent from, so it is settled before any digits are
    // generated.
    if (value.mant == 0) {
        digit_with_zero_fraction("0", precision, number);
        point_if_none(precision, point_always, number);
        return write_padded(f, number, FloatClass::zero);
    }
    // The parts refer to the text held in `n`, so the number is written out inside this block,
    // while `n` still lives.
    if (ScaledIntegerDigits n; fixed_integer_digits(value.mant, value.exp, precision, n)) {
        scaled_integer_layout(n.view(), precision, number);
        point_if_none(precision, point_always, number);
        return write_padded(f, number, FloatClass::normal);
    }
    return write_fixed_exact(f, sign, value, precision, point_always);
}

// Has no branch of its own for a zero mantissa; `write_fixed` deals with that before calling it.
// The two digit types run through the same template, so the choice here leaves the layout rules
// unchanged.
Result write_fixed_exact(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                         bool point_always) {
    if (needs_extended_digits(value.mant, value.exp)) {
        return fixed_exact<ExtendedExactDigits>(f, sign, value, precision, point_always);
    }
    return fixed_exact<ExactDigits>(f, sign, value, precision, point_always);
}

Result write_scientific(Formatter& f, std::string_view sign, ExactValue value, std::uint16_t precision,
                        MarkerCase marker, bool point_always) {
    if (value.mant == 0) {
        FormattedNumber number{sign};
        digit_with_zero_fraction("0", precision, number);
        point_if_none(precision, point_always, number);
        // Zero is given exponent 0, so precision 2 yields 0.00e0.
        exponent_suffix(0, marker, number);
        return write_padded(f, number, FloatClass::zero);
    }
    if (needs_extended_digits(value.mant, value.exp)) {
        return scientific_exact<ExtendedExactDigits>(f, sign, value, precision, marker, point_always);
    }
    return scientific_exact<ExactDigits>(f, sign, value, precision, marker, point_always);
}

}  // namespace pexora::detail
