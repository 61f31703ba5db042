// Fixed-format digit generation after Steele and White, "How to print floating-point numbers
// accurately" (1990): the exact value is scaled to r / s in [1/10, 1) and each step multiplies r
// by 10, takes r / s as the next digit and keeps r mod s. At the cutoff, r / s is what is left
// below one unit of the last digit, and rounding compares it with one half.
//
// The digits go to the sink as they are made, so a precision of thousands of digits needs no
// buffer of that length. Only a round-up can change digits already made: it adds one to the
// last digit that is not a nine and turns the nines after it into zeros. So the last non-nine
// digit and the count of nines after it are held back until the rounding is known:
//
//     made:     3 1 4 | 1 | 9 9 9      rest >= half a unit:  ... 3 1 4 2 0 0 0
//               sent   held  nines                           otherwise: 3 1 4 1 9 9 9

#include "pexora/fmt/forms/float/dragon4_fixed.hpp"

#include <bit>

#include "pexora/fmt/forms/float/decimal_exponent.hpp"

namespace pexora::detail {
namespace {

// The digits not yet sent: one held digit (if any) and the nines after it.
class CarryHold {
public:
    explicit CarryHold(DigitStream& out) noexcept : out_{out} {}

    void push(unsigned digit) noexcept {
        last_ = digit;
        if (digit == 9) {
            ++nines_;
            return;
        }
        release(false);
        held_ = char('0' + digit);
    }

    [[nodiscard]] bool last_is_odd() const noexcept { return (last_ & 1) != 0; }

    // Sends what is held, increased by one in the last place when `up`.
    void release(bool up) noexcept {
        if (held_ != 0) out_.put(up ? char(held_ + 1) : held_);
        out_.put_run(up ? '0' : '9', nines_);
        held_ = 0;
        nines_ = 0;
    }

private:
    DigitStream& out_;
    char held_ = 0;  // 0 while nothing is held
    std::uint64_t nines_ = 0;
    unsigned last_ = 0;
};

// A first guess at k from the value's bit length b: the value lies in [2^(b-1), 2^b), so
// 10^(guess-1) <= 2^(b-1) <= value, and value < 2^b <= 10^(guess+1): the guess is k or k - 1.
int estimate_exponent(std::uint64_t mant, int exp) noexcept {
    return floor_log10_pow2_wide(int(std::bit_width(mant)) + exp - 1) + 1;
}

}  // namespace

template <class Big>
BasicExactDigits<Big>::BasicExactDigits(std::uint64_t mant, int exp) noexcept
    : remainder_{mant}, scale_{1}, exponent_{estimate_exponent(mant, exp)} {
    if (exp >= 0) {
        remainder_.shift_left(unsigned(exp));
    } else {
        scale_.shift_left(unsigned(-exp));
    }
    if (exponent_ >= 0) {
        multiply_by_power_of_ten(scale_, unsigned(exponent_));
    } else {
        multiply_by_power_of_ten(remainder_, unsigned(-exponent_));
    }
    if (compare(remainder_, scale_) >= 0) {  // the guess was k - 1
        scale_.multiply_by_word(10);
        ++exponent_;
    }
}

template <class Big>
int BasicExactDigits<Big>::against_half() const noexcept {
    return compare_sum(remainder_, remainder_, scale_);
}

template <class Big>
bool BasicExactDigits<Big>::rounds_to_power_of_ten(std::int64_t count) const noexcept {
    if (count < 0) return false;
    if (count == 0) return against_half() > 0;
    BasicExactDigits rest = *this;  // the first digit is almost never a nine: this ends at once
    for (std::int64_t i = 0; i < count; ++i) {
        if (rest.remainder_.is_zero()) return false;
        rest.remainder_.multiply_by_word(10);
        if (rest.remainder_.divide_modulo(rest.scale_) != 9) return false;
    }
    return rest.against_half() >= 0;  // a tie goes to 10^k, the even neighbour of 99...9
}

template <class Big>
void BasicExactDigits<Big>::write_rounded(std::uint64_t count, DigitStream& out) noexcept {
    CarryHold hold{out};
    for (std::uint64_t i = 0; i < count; ++i) {
        if (remainder_.is_zero()) {  // exact from here on: no rounding
            hold.release(false);
            out.put_run('0', count - i);
            return;
        }
        remainder_.multiply_by_word(10);
        hold.push(remainder_.divide_modulo(scale_));
    }
    const int half = against_half();
    hold.release(half > 0 || (half == 0 && hold.last_is_odd()));
}

template class BasicExactDigits<BigInteger>;
template class BasicExactDigits<ExtendedBigInteger>;

}  // namespace pexora::detail
