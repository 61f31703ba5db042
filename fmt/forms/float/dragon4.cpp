// Free-format shortest digit generation after Steele and White, "How to print floating-point
// numbers accurately" (1990), in exact big-integer arithmetic.
//
// The value v = mant * 2^exp and its interval margins become integers r, m_minus, m_plus over a
// common scale s, so that v / 10^k = r / s with 10^k just above the interval's upper end. Each
// step multiplies r and the margins by 10, takes the next digit as r / s and keeps r mod s.

#include "pexora/fmt/forms/float/dragon4.hpp"

#include <bit>

#include "pexora/fmt/forms/float/big_integer.hpp"
#include "pexora/fmt/forms/float/decimal_exponent.hpp"

namespace pexora::detail {
namespace {

// A decoded value with its significand as a big integer: the method's input for every format.
template <class Big>
struct Interval {
    Big mant;
    std::uint64_t minus;
    std::uint64_t plus;
    int exp;
    bool inclusive;
};

template <class Big>
struct ScaledValue {
    Big remainder;  // r
    Big scale;      // s
    Big minus;      // m_minus
    Big plus;       // m_plus, unused when the margins are equal (all but powers of two)
    bool symmetric;
    int exponent;  // k

    [[nodiscard]] const Big& upper_margin() const noexcept { return symmetric ? minus : plus; }

    // The numbers that each step, and the scaling, multiply alike.
    template <class Operation>
    void for_each_scaled(Operation operation) noexcept {
        operation(remainder);
        operation(minus);
        if (!symmetric) operation(plus);
    }
};

// A first guess at k, the least with the upper end (mant + plus) * 2^exp below 10^k (or at it,
// when the ends are excluded): the upper end lies in [2^(bits - 1), 2^bits), so the guess is k
// or k - 1. It is never k + 1: that would need an excluded upper end of exactly 10^(k - 1), but
// an excluded end is an odd multiple 2S + 1 of a power of two with 2^54 < 2S + 1 < 2^55, and no
// power of five lies in that range (nor is a negative power of ten such a multiple).
static_assert(11920928955078125ull < (1ull << 54) && 59604644775390625ull > (1ull << 55),
              "5^23 and 5^24 lie either side of the range of 2S + 1");
// For binary32, 2^25 < 2S + 1 < 2^26 holds the one power 5^11, but 5^11 = 2S + 1 needs an even S,
// and then the ends are included.
static_assert(48828125ull > (1ull << 25) && 48828125ull < (1ull << 26) && (48828125ull - 1) / 2 % 2 == 0 &&
                  244140625ull > (1ull << 26) && 9765625ull < (1ull << 25),
              "5^11 is the only power of five in binary32's range of 2S + 1, and its S is even");
// For the 80-bit extended format 2^64 < 2S + 1 < 2^65, and no power of five lies there.
static_assert(7450580596923828125ull < (static_cast<unsigned __int128>(1) << 64) &&
                  static_cast<unsigned __int128>(7450580596923828125ull) * 5 >
                      (static_cast<unsigned __int128>(1) << 65),
              "5^27 and 5^28 lie either side of the extended format's range of 2S + 1");

template <class Big>
int estimate_exponent(const Interval<Big>& value) noexcept {
    Big upper = value.mant;
    upper.add(Big{value.plus});
    const int bits = static_cast<int>(upper.bit_length()) + value.exp;
    return floor_log10_pow2_wide(bits - 1) + 1;
}

template <class Big>
ScaledValue<Big> scale_value(const Interval<Big>& value, int k) noexcept {
    const bool symmetric = value.plus == value.minus;
    ScaledValue<Big> sv{value.mant, Big{1}, Big{value.minus}, Big{symmetric ? 0 : value.plus}, symmetric, k};
    if (value.exp >= 0) {
        sv.for_each_scaled([&](Big& n) { n.shift_left(std::size_t(value.exp)); });
    } else {
        sv.scale.shift_left(unsigned(-value.exp));
    }
    if (k >= 0) {
        multiply_by_power_of_ten(sv.scale, unsigned(k));
    } else {
        sv.for_each_scaled([&](Big& n) { multiply_by_power_of_ten(n, unsigned(-k)); });
    }
    return sv;
}

// Whether the upper end reaches the scale: then 10^k itself is not above the interval.
template <class Big>
bool reaches_scale(const ScaledValue<Big>& sv, bool inclusive) noexcept {
    const int c = compare_sum(sv.remainder, sv.upper_margin(), sv.scale);
    return inclusive ? c >= 0 : c > 0;
}

template <class Big>
ScaledValue<Big> scaled_value(const Interval<Big>& value) noexcept {
    ScaledValue<Big> sv = scale_value(value, estimate_exponent(value));
    if (reaches_scale(sv, value.inclusive)) {
        sv.scale.multiply_by_word(10);
        ++sv.exponent;
    }
    return sv;
}

// Adds one to the last digit, which never carries. With D the value of the first n - 1 digits,
// a raised 9 in place n would stand for D + 10^(k - n + 1): the very number the step before
// tested against the interval's upper end, with the same comparison, and found above it (else
// the digits would have stopped there). For n = 1 that number is 10^k, above the interval by
// the choice of k. So no raised digit is a 9, and no run of nines ever rounds up.
void raise_last_digit(DigitString& out) noexcept {
    PEXORA_ASSERT(out.digits[out.length - 1] != '9', "a raised shortest digit carries");
    ++out.digits[out.length - 1];
}

template <class Big>
DigitString shortest(const Interval<Big>& value) noexcept {
    ScaledValue<Big> sv = scaled_value(value);
    DigitString out;
    out.exponent = std::int16_t(sv.exponent);
    for (;;) {
        sv.for_each_scaled([](Big& n) { n.multiply_by_word(10); });
        PEXORA_ASSERT(out.length < sizeof out.digits, "more shortest digits than any value needs");
        out.digits[out.length++] = char('0' + sv.remainder.divide_modulo(sv.scale));
        // The digits so far lie in the interval, or do once the last one is increased.
        const int low = compare(sv.remainder, sv.minus);
        const bool keep_fits = value.inclusive ? low <= 0 : low < 0;
        const bool raise_fits = reaches_scale(sv, value.inclusive);
        if (!keep_fits && !raise_fits) continue;
        // Both fit: the nearer one, and on a tie (2r = s) the larger.
        if (raise_fits && (!keep_fits || compare_sum(sv.remainder, sv.remainder, sv.scale) >= 0)) {
            raise_last_digit(out);
        }
        return out;
    }
}

}  // namespace

DigitString dragon4_shortest(const DecodedFloat& value) noexcept {
    return shortest(
        Interval<BigInteger>{BigInteger{value.mant}, value.minus, value.plus, value.exp, value.inclusive});
}

DigitString dragon4_shortest(const DecodedExtended& value) noexcept {
    Interval<ExtendedBigInteger> interval{ExtendedBigInteger{value.significand}, value.minus, value.plus,
                                          value.exp, value.inclusive};
    interval.mant.shift_left(value.shift);
    return shortest(interval);
}

}  // namespace pexora::detail
