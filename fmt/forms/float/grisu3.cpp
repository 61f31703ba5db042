// Grisu3 after Loitsch, "Printing floating-point numbers quickly and accurately with integers"
// (2010).
//
// The value w and the ends of its rounding interval are multiplied by a cached power 10^c into
// 64-bit fixed point (low~, w~, high~). The cached power is within half a unit of 10^c and the
// product is rounded, so each product lies strictly within one unit of the exact scaled
// number. Widening by a unit on each side gives the unsafe interval, which surely contains
// the true one; narrowing by a unit gives the safe interval, which surely lies inside it:
//
//     too_low     low~         safe interval                  high~     too_high
//   -----[---------+---------(-------------------------)---------+---------]-----
//        |<-unit-->|<-unit-->|                         |<-unit-->|<-unit-->|
//
// and the exact w lies within a unit of w~, which is all that the weeding step knows of it.
//
// Digits of too_high are generated until a prefix lies within the unsafe interval; no shorter
// string lies even there, so none lies in the true interval. The candidate is then moved down
// towards w and accepted only if no doubt remains about it.

#include "pexora/fmt/forms/float/grisu3.hpp"

#include <bit>
#include <cstdint>
#include <limits>

#include "pexora/fmt/forms/float/cached_powers.hpp"
#include "pexora/fmt/forms/float/decimal_exponent.hpp"
#include "pexora/fmt/forms/integer/decimal_digits.hpp"

namespace pexora::detail {
namespace {

// The upper 64 bits of a * b, rounded: within half a unit of a * b / 2^64.
std::uint64_t multiply_high(std::uint64_t a, std::uint64_t b) noexcept {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return std::uint64_t((product + (static_cast<unsigned __int128>(1) << 63)) >> 64);
}

// The binary exponent of the upper end once shifted to 64 significant bits.
constexpr int normalised_exponent(const DecodedFloat& v) noexcept {
    return v.exp - std::countl_zero(v.mant + v.plus);
}
static_assert(normalised_exponent(decode(std::numeric_limits<double>::denorm_min())) ==
              min_normalised_exponent);
static_assert(normalised_exponent(decode(std::numeric_limits<double>::max())) == max_normalised_exponent);

// The scaled interval, as distances below too_high in units of 2^-shift (shift = -target
// exponent): everything the digit loop and the weeding step need.
struct ScaledInterval {
    std::uint64_t too_high;
    std::uint64_t unsafe_width;  // too_high - too_low
    std::uint64_t w_distance;    // too_high - w~
    int shift;                   // 32 to 60
    int decimal_exponent;        // c: the products approximate 10^c times the values
};

ScaledInterval scale_interval(const DecodedFloat& value) noexcept {
    const std::uint64_t high = value.mant + value.plus;
    const int normalise = std::countl_zero(high);
    const int e = normalised_exponent(value);
    const CachedPower& power = cached_power_for(e);
    const std::uint64_t high_scaled = multiply_high(high << normalise, power.significand);
    const std::uint64_t low_scaled =
        multiply_high((value.mant - value.minus) << normalise, power.significand);
    const std::uint64_t w_scaled = multiply_high(value.mant << normalise, power.significand);
    const std::uint64_t too_high = high_scaled + 1;
    return {too_high, too_high - (low_scaled - 1), too_high - w_scaled, -(e + power.binary_exponent + 64),
            power.decimal_exponent};
}

// The candidate and what the weeding step knows about it, all as distances below too_high.
// Candidates one step apart lie `ten` apart; `unit` is the uncertainty of every scaled number
// at the current digit position.
struct Weeding {
    char& last_digit;    // the candidate's last digit
    std::uint64_t rest;  // too_high - candidate
    std::uint64_t ten;   // a multiple of 2^32, so its half is exact
    std::uint64_t unit;
    std::uint64_t unsafe_width;
    std::uint64_t w_distance;  // too_high - w~; the exact w lies within one unit of it

    // Whether the next lower candidate still lies inside the unsafe interval.
    [[nodiscard]] bool has_lower() const noexcept { return unsafe_width - rest >= ten; }
};

// Moves the candidate down while the midpoint to the next lower one lies above every possible
// position of w, then accepts it only if that midpoint also lies below them all (so neither a
// tie nor doubt about the nearest) and the candidate lies safely inside the true interval.
// A lower candidate outside the unsafe interval is outside the true one and never competes.
bool weed(Weeding& c) noexcept {
    const std::uint64_t w_nearest = c.w_distance - c.unit;
    const std::uint64_t w_farthest = c.w_distance + c.unit;
    const std::uint64_t half = c.ten / 2;
    while (c.has_lower() && c.rest + half < w_nearest) {
        --c.last_digit;
        c.rest += c.ten;
    }
    if (c.has_lower() && c.rest + half <= w_farthest) return false;
    // The true ends lie strictly within one unit of too_high - unit and too_low + unit.
    return c.rest >= 2 * c.unit && c.unsafe_width - c.rest >= 2 * c.unit;
}

// The digits as they are made. The count lives in a local variable rather than in the digit
// string: a store of a char may alias any object, so a count kept there would go to memory and
// back with every digit.
class DigitSink {
public:
    explicit DigitSink(DigitString& out) noexcept : digits_{out.digits} {}

    // Appends a digit, or yields false when the string is full (the method then declines).
    bool append(std::uint64_t digit) noexcept {
        if (length_ == max_shortest_digits) return false;
        digits_[length_++] = char('0' + digit);
        return true;
    }
    [[nodiscard]] char& last() const noexcept { return digits_[length_ - 1]; }
    [[nodiscard]] std::size_t length() const noexcept { return length_; }

private:
    char* digits_;
    std::size_t length_ = 0;
};

// Generates the digits of too_high until the rest below it fits in the unsafe interval, then
// weeds. `kappa` ends as the decimal position of the last digit.
bool generate_digits(const ScaledInterval& s, DigitSink& out, int& kappa) noexcept {
    const std::uint64_t one = std::uint64_t{1} << s.shift;
    auto integrals = std::uint32_t(s.too_high >> s.shift);  // below 2^32 as shift >= 32
    std::uint64_t fractionals = s.too_high & (one - 1);
    kappa = int(decimal_digit_count(integrals));
    while (kappa > 0) {
        const auto position = std::size_t(kappa - 1);
        const std::uint32_t divisor = power_of_ten_word(position);
        const std::uint32_t digit = divide_by_power_of_ten(integrals, position);
        if (!out.append(digit)) return false;
        integrals -= digit * divisor;
        --kappa;
        const std::uint64_t rest = (std::uint64_t(integrals) << s.shift) + fractionals;
        if (rest < s.unsafe_width) {
            Weeding w{out.last(), rest, std::uint64_t(divisor) << s.shift, 1, s.unsafe_width, s.w_distance};
            return weed(w);
        }
    }
    // Fraction digits: multiplying by 10 keeps every quantity below 2^64, since the fraction
    // and the unsafe width stay below one = 2^shift <= 2^60.
    std::uint64_t unit = 1, unsafe_width = s.unsafe_width;
    for (;;) {
        fractionals *= 10;
        unit *= 10;
        unsafe_width *= 10;
        if (!out.append(fractionals >> s.shift)) return false;
        fractionals &= one - 1;
        --kappa;
        if (fractionals < unsafe_width) {
            Weeding w{out.last(), fractionals, one, unit, unsafe_width, s.w_distance * unit};
            return weed(w);
        }
    }
}

}  // namespace

bool grisu3_shortest(const DecodedFloat& value, DigitString& out) noexcept {
    const ScaledInterval s = scale_interval(value);
    DigitSink digits{out};
    int kappa = 0;
    if (!generate_digits(s, digits, kappa)) return false;
    out.length = std::uint8_t(digits.length());
    // The digits times 10^kappa approximate 10^c times the value.
    out.exponent = std::int16_t(out.length + kappa - s.decimal_exponent);
    return true;
}

}  // namespace pexora::detail
