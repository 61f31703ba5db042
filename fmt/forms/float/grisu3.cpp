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

// The digits as they are made one by one. The count lives in a local variable rather than in
// the digit string: a store of a char may alias any object, so a count kept there would go to
// memory and back with every digit.
class DigitSink {
public:
    explicit DigitSink(DigitString& out) noexcept : out_{out}, digits_{out.digits} {}
    ~DigitSink() { out_.length = std::uint8_t(length_); }
    DigitSink(const DigitSink&) = delete;
    DigitSink& operator=(const DigitSink&) = delete;

    // Appends a digit, or yields false when the string is full (the method then declines).
    bool append(std::uint64_t digit) noexcept {
        if (length_ == max_shortest_digits) return false;
        digits_[length_++] = char('0' + digit);
        return true;
    }
    [[nodiscard]] char& last() const noexcept { return digits_[length_ - 1]; }

private:
    DigitString& out_;
    char* digits_;
    std::size_t length_ = 0;
};

// The integral digits of too_high, I, one by one until the rest below them, (I mod 10^kappa) *
// 2^shift + F, falls under the unsafe width, then the weeding there. Called when the whole rest
// F is under it, so that the loop stops by kappa = 0, and early for a value of few digits.
bool stop_in_integral_part(const ScaledInterval& s, std::uint32_t integrals, std::uint64_t fractionals,
                           DigitString& out, int& kappa) noexcept {
    DigitSink digits{out};
    kappa = int(decimal_digit_count(integrals));
    for (;;) {
        const auto position = std::size_t(kappa - 1);
        const std::uint32_t divisor = power_of_ten_word(position);
        const std::uint32_t digit = divide_by_power_of_ten(integrals, position);
        digits.append(digit);  // at most 10 digits: never full
        integrals -= digit * divisor;
        --kappa;
        const std::uint64_t rest = (std::uint64_t(integrals) << s.shift) + fractionals;
        if (rest < s.unsafe_width) {
            Weeding w{digits.last(),  rest,        std::uint64_t(divisor) << s.shift, 1,
                      s.unsafe_width, s.w_distance};
            return weed(w);
        }
    }
}

// Every integral digit, then fraction digits one by one until the rest below them falls under
// the unsafe width, then the weeding there. Multiplying by 10 keeps every quantity below 2^64,
// since before the last digit the fraction and the unsafe width lie below one = 2^shift <= 2^60.
bool fraction_digits_one_by_one(const ScaledInterval& s, std::uint32_t integrals, std::uint64_t fractionals,
                                DigitString& out, int& kappa) noexcept {
    DigitSink digits{out};
    for (int position = int(decimal_digit_count(integrals)) - 1; position >= 0; --position)
        digits.append(divide_by_power_of_ten(integrals, std::size_t(position)) % 10);
    const std::uint64_t one = std::uint64_t{1} << s.shift;
    std::uint64_t unit = 1, unsafe_width = s.unsafe_width;
    kappa = 0;
    for (;;) {
        fractionals *= 10;
        unit *= 10;
        unsafe_width *= 10;
        if (!digits.append(fractionals >> s.shift)) return false;
        fractionals &= one - 1;
        --kappa;
        if (fractionals < unsafe_width) {
            Weeding w{digits.last(), fractionals, one, unit, unsafe_width, s.w_distance * unit};
            return weed(w);
        }
    }
}

// F * 10^j in 128 bits: F < 2^60 and j <= 19.
unsigned __int128 scaled_fraction(std::uint64_t fractionals, int j) noexcept {
    return static_cast<unsigned __int128>(fractionals) * powers_of_ten[std::size_t(j)];
}

// The least j >= 1 with 10^j * width >= 2^shift: j = L or L + 1, where L = floor((shift - b) *
// log10 2) + 1 and 2^(b-1) <= width < 2^b, since 2^(shift-b) < 2^shift / width <= 2^(shift-b+1).
// The product of the width with 10^L stays under 10 * 2^shift <= 10 * 2^60.
int fraction_bound(const ScaledInterval& s) noexcept {
    const int j = floor_log10_pow2(s.shift - int(std::bit_width(s.unsafe_width))) + 1;
    return s.unsafe_width * powers_of_ten[std::size_t(j)] < (std::uint64_t{1} << s.shift) ? j + 1 : j;
}
// With shift <= 60 and b >= 1 the bound is at most floor(59 * log10 2) + 2 = 19, in the table.
static_assert(floor_log10_pow2(-min_target_exponent - 1) + 2 < int(powers_of_ten.size()));

// The stop among the fraction digits, when F >= width so that every integral digit is taken:
// the least j >= 1 with F * 10^j mod 2^shift < width * 10^j, a condition that holds from the
// stop on, as the rest below the digits never grows. It holds at the bound j1 above (the rest
// is below 2^shift), where the fraction digits are D = floor(F * 10^j1 / 2^shift) and the rest
// R = F * 10^j1 mod 2^shift; it holds t digits earlier when (D mod 10^t) * 2^shift + R < width *
// 10^j1, that is D mod 10^t <= K = floor((width * 10^j1 - R - 1) / 2^shift), and K < 10. So the
// stop is j1 when D mod 10 > K, and j1 - 1 when D mod 10 <= K but the digit before it is not
// zero; otherwise (a value of few digits, mostly) 0: undecided here.
int fraction_stop(const ScaledInterval& s, std::uint64_t fractionals) noexcept {
    const int bound = fraction_bound(s);
    if (bound == 1) return 1;
    const unsigned __int128 product = scaled_fraction(fractionals, bound);
    const auto digits = std::uint64_t(product >> s.shift);
    const std::uint64_t rest = std::uint64_t(product) & ((std::uint64_t{1} << s.shift) - 1);
    const std::uint64_t k = (s.unsafe_width * powers_of_ten[std::size_t(bound)] - rest - 1) >> s.shift;
    if (digits % 10 > k) return bound;
    return digits / 10 % 10 != 0 ? bound - 1 : 0;
}

// Writes the first `length` (1 to 17) digits of `digits` (below 10^length) to `out`, as the 17
// digits of digits * 10^(17 - length), below 10^17: one digit and two blocks of eight, each
// stored in place. Made in a buffer and copied, the digits would be read back while their
// stores are still in flight, a stall that took a sixth of this method's time.
void put_leading_digits(char* out, std::uint64_t digits, std::size_t length) noexcept {
    static_assert(max_shortest_digits == 17 && sizeof(DigitString::digits) >= max_shortest_digits);
    const std::uint64_t scaled = digits * powers_of_ten[max_shortest_digits - length];
    constexpr std::uint64_t ten_to_16 = powers_of_ten[16], ten_to_8 = powers_of_ten[8];
    const std::uint64_t low16 = scaled % ten_to_16;
    out[0] = char('0' + scaled / ten_to_16);
    put_eight_digits(out + 1, std::uint32_t(low16 / ten_to_8));
    put_eight_digits(out + 9, std::uint32_t(low16 % ten_to_8));
}

// Every integral digit and the fraction digits down to the stop, then the weeding there;
// declines when that makes more than `max_shortest_digits` digits.
bool stop_in_fraction(const ScaledInterval& s, std::uint32_t integrals, std::uint64_t fractionals,
                      DigitString& out, int& kappa) noexcept {
    const int j = fraction_stop(s, fractionals);
    if (j == 0) return fraction_digits_one_by_one(s, integrals, fractionals, out, kappa);
    const std::size_t length = decimal_digit_count(integrals) + std::size_t(j);
    if (length > max_shortest_digits) return false;
    const unsigned __int128 product = scaled_fraction(fractionals, j);
    const std::uint64_t unit = powers_of_ten[std::size_t(j)];
    put_leading_digits(out.digits, integrals * unit + std::uint64_t(product >> s.shift), length);
    out.length = std::uint8_t(length);
    kappa = -j;
    const std::uint64_t one = std::uint64_t{1} << s.shift;
    Weeding w{out.digits[length - 1], std::uint64_t(product) & (one - 1), one, unit, s.unsafe_width * unit,
              s.w_distance * unit};
    return weed(w);
}

// Generates the digits of too_high until the rest below it fits in the unsafe interval, then
// weeds. `kappa` ends as the decimal position of the last digit.
bool generate_digits(const ScaledInterval& s, DigitString& out, int& kappa) noexcept {
    const auto integrals = std::uint32_t(s.too_high >> s.shift);  // below 2^32 as shift >= 32
    const std::uint64_t fractionals = s.too_high & ((std::uint64_t{1} << s.shift) - 1);
    if (fractionals < s.unsafe_width) return stop_in_integral_part(s, integrals, fractionals, out, kappa);
    return stop_in_fraction(s, integrals, fractionals, out, kappa);
}

}  // namespace

bool grisu3_shortest(const DecodedFloat& value, DigitString& out) noexcept {
    const ScaledInterval s = scale_interval(value);
    int kappa = 0;
    if (!generate_digits(s, out, kappa)) return false;
    // The digits times 10^kappa approximate 10^c times the value.
    out.exponent = std::int16_t(out.length + kappa - s.decimal_exponent);
    return true;
}

}  // namespace pexora::detail
