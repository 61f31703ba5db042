/*
 * Turns a digit string and its decimal exponent into parts appended to the caller's number; no
 * sink is touched here. Digits go in as slices of the given string and padding zeros as run
 * lengths, so a large exponent adds no text. `decimal_layout` picks one of three shapes by where
 * the point falls, while `exponent_layout` splits off the first digit and ends through
 * `exponent_suffix`, which can also be used alone.
 */
#include "pexora/fmt/forms/float/number_layout.hpp"

#include <cstdint>

namespace pexora::detail {
namespace {

// The zero run that tops the fraction up to `min_fraction_digits`, when it falls short.
void pad_fraction(std::size_t fraction_digits, std::size_t min_fraction_digits,
                  FormattedNumber& number) noexcept {
    if (fraction_digits < min_fraction_digits) {
        number.push(NumberPart::zero_run(min_fraction_digits - fraction_digits));
    }
}

}  // namespace

void decimal_layout(std::string_view digits, int exponent, std::size_t min_fraction_digits,
                    FormattedNumber& number) noexcept {
    const auto n = int(digits.size());
    if (exponent <= 0) {  // 0.000ddd
        number.push(NumberPart::literal("0."));
        number.push(NumberPart::zero_run(std::uint64_t(-exponent)));
        number.push(NumberPart::literal(digits));
        // The zeros after the point count as fraction digits too: "125" with exponent -2 is
        // 0.00125, so n - exponent = 5 and a minimum of 7 adds two zeros.
        pad_fraction(std::size_t(n - exponent), min_fraction_digits, number);
    } else if (exponent < n) {  // ddd.ddd
        number.push(NumberPart::literal(digits.substr(0, std::size_t(exponent))));
        number.push(NumberPart::literal("."));
        number.push(NumberPart::literal(digits.substr(std::size_t(exponent))));
        pad_fraction(std::size_t(n - exponent), min_fraction_digits, number);
    } else {  // ddd000, then .000 when fraction digits are asked for
        number.push(NumberPart::literal(digits));
        // An exponent equal to n gives an empty run: "125" with 3 is 125, with 5 it is 12500.
        number.push(NumberPart::zero_run(std::uint64_t(exponent - n)));
        if (min_fraction_digits > 0) {
            number.push(NumberPart::literal("."));
            number.push(NumberPart::zero_run(min_fraction_digits));
        }
    }
}

void exponent_layout(std::string_view digits, int exponent, FormattedNumber& number, MarkerCase marker,
                     bool point_always) noexcept {
    number.push(NumberPart::literal(digits.substr(0, 1)));
    if (digits.size() > 1) {
        number.push(NumberPart::literal("."));
        number.push(NumberPart::literal(digits.substr(1)));
    } else if (point_always) {
        number.push(NumberPart::literal("."));
    }
    // The string stands for 0.d1d2..., so moving the point behind d1 lowers the exponent by one:
    // "125" with 3 is 1.25e2.
    exponent_suffix(exponent - 1, marker, number);
}

void exponent_suffix(int decimal_exponent, MarkerCase marker, FormattedNumber& number) noexcept {
    const bool upper = marker == MarkerCase::upper;
    if (decimal_exponent >= 0) {
        number.push(NumberPart::literal(upper ? "E" : "e"));
        number.push(NumberPart::small_number(std::uint16_t(decimal_exponent)));
    } else {
        number.push(NumberPart::literal(upper ? "E-" : "e-"));
        // The number part is unsigned, so the minus travels in the marker text.
        number.push(NumberPart::small_number(std::uint16_t(-decimal_exponent)));
    }
}

}  // namespace pexora::detail
