#include "pexora/fmt/forms/float/hex_float.hpp"

#include <array>
#include <bit>

#include "pexora/fmt/forms/float/binary32.hpp"
#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/binary80.hpp"
#include "pexora/fmt/forms/float/formatted_number.hpp"
#include "pexora/fmt/forms/float/padded_number.hpp"

namespace pexora::detail {
namespace {

constexpr std::string_view lower_digits = "0123456789abcdef";
constexpr std::string_view upper_digits = "0123456789ABCDEF";

// The extended format's 60 bits below the leading digit, 15 digits; the largest fraction any
// form has.
constexpr unsigned max_fraction_digits = 15;

// Rounds `s` to `digits` fraction digits (fewer than it has), ties to even on the last kept
// digit; a carry out of the fraction goes into the leading digit.
HexSignificand round_fraction(HexSignificand s, unsigned digits) noexcept {
    const unsigned dropped_bits = 4 * (s.fraction_digits - digits);
    const std::uint64_t kept = s.fraction >> dropped_bits;
    const std::uint64_t rest = s.fraction & ((std::uint64_t{1} << dropped_bits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped_bits - 1);
    // The parity that a tie looks at is the last kept digit's, or the lead's when none is kept.
    const bool odd = digits > 0 ? (kept & 1) != 0 : (s.lead & 1) != 0;
    const bool up = rest > half || (rest == half && odd);
    std::uint64_t fraction = kept + (up ? 1 : 0);
    std::uint64_t lead = s.lead;
    int exponent = s.exponent;
    if (fraction >> (4 * digits) != 0) {  // all kept digits were f: carry into the lead
        fraction = 0;
        ++lead;
    }
    if (lead == 16) {  // only an extended value's lead is f: 0x10 * 2^e is 1 * 2^(e + 4)
        lead = 1;
        exponent += 4;
    }
    return {lead, fraction, digits, exponent};
}

// The fraction digits of `s`, most significant first, into `out`; yields how many.
unsigned fraction_text(const HexSignificand& s, std::string_view alphabet,
                       std::array<char, max_fraction_digits>& out) noexcept {
    for (unsigned i = 0; i < s.fraction_digits; ++i) {
        const unsigned shift = 4 * (s.fraction_digits - 1 - i);
        out[i] = alphabet[std::size_t((s.fraction >> shift) & 0xF)];
    }
    return s.fraction_digits;
}

}  // namespace

HexSignificand hex_significand(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t fraction = bits & binary64_fraction_mask;
    const int e = int(biased_exponent(bits));
    if (e == 0) return {0, fraction, 13, fraction == 0 ? 0 : -1022};
    return {1, fraction, 13, e - 1023};
}

HexSignificand hex_significand(float value) noexcept {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // 23 fraction bits and a zero bit after them make six whole digits.
    const std::uint64_t fraction = std::uint64_t(bits & binary32_fraction_mask) << 1;
    const int e = int(biased_exponent32(bits));
    if (e == 0) return {0, fraction, 6, fraction == 0 ? 0 : -126};
    return {1, fraction, 6, e - 127};
}

HexSignificand hex_significand(long double value) noexcept {
    const ExtendedBits bits = extended_bits(value);
    const int e = bits.sign_and_exponent & extended_exponent_all_ones;
    const std::uint64_t lead = bits.significand >> 60;
    const std::uint64_t fraction = bits.significand & ((std::uint64_t{1} << 60) - 1);
    // Normal: S * 2^(e - 16383 - 63), the lead's unit 2^(e - 16386). Subnormal: as e = 1.
    if (bits.significand == 0) return {0, 0, 15, 0};
    return {lead, fraction, 15, (e == 0 ? 1 : e) - 16386};
}

Result write_hex_float(Formatter& f, std::string_view sign, HexSignificand s,
                       std::optional<std::uint16_t> precision, bool alternate, MarkerCase letters) {
    const bool upper = letters == MarkerCase::upper;
    const std::string_view alphabet = upper ? upper_digits : lower_digits;
    if (precision && *precision < s.fraction_digits) s = round_fraction(s, *precision);
    std::array<char, max_fraction_digits> text{};
    std::string_view fraction{text.data(), fraction_text(s, alphabet, text)};
    if (!precision) {
        while (!fraction.empty() && fraction.back() == '0')
            fraction.remove_suffix(1);
    }
    const std::uint64_t zeros = precision && *precision > fraction.size() ? *precision - fraction.size() : 0;

    FormattedNumber number{sign};
    number.push(NumberPart::literal(alphabet.substr(std::size_t(s.lead), 1)));
    if (!fraction.empty() || zeros > 0 || alternate) number.push(NumberPart::literal("."));
    if (!fraction.empty()) number.push(NumberPart::literal(fraction));
    if (zeros > 0) number.push(NumberPart::zero_run(zeros));
    const bool negative = s.exponent < 0;
    constexpr std::string_view markers[] = {"p+", "p-", "P+", "P-"};
    number.push(NumberPart::literal(markers[(upper ? 2u : 0u) + (negative ? 1u : 0u)]));
    number.push(NumberPart::small_number(std::uint16_t(negative ? -s.exponent : s.exponent)));
    return write_padded(f, number, s.lead == 0 && s.fraction == 0 ? FloatClass::zero : FloatClass::normal);
}

}  // namespace pexora::detail
