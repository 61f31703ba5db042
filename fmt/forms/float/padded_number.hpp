#pragma once

// A float form's text under the placeholder's width, fill, `+` and `0`. Options that ask for
// no layout leave the plain sink calls of the shortest forms untouched.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/formatted_number.hpp"

namespace pexora::detail {

// What the padding needs to know of a class: `0` pads finite values only.
[[nodiscard]] constexpr NumberClass number_class_of(FloatClass c) noexcept {
    switch (c) {
        case FloatClass::nan: return NumberClass::not_a_number;
        case FloatClass::infinite: return NumberClass::infinite;
        case FloatClass::zero:
        case FloatClass::subnormal:
        case FloatClass::normal: break;
    }
    return NumberClass::finite;
}

// Writes `sign` and then `write_body()` (a callable yielding Result that writes exactly
// `body_length` ASCII characters), laid out by `pad_number` when the options ask for it.
template <class WriteBody>
Result write_laid_out(Formatter& f, std::string_view sign, std::size_t body_length, FloatClass c,
                      WriteBody&& write_body) {
    if (!lays_out_numbers(f.options())) {
        if (!sign.empty() && !f.write_str(sign)) return FormatError{};
        return write_body();
    }
    return pad_number(f, NumberText{sign, "", body_length, number_class_of(c)}, write_body);
}

// `write_number` under the options: exactly `write_number` when they ask for no layout.
inline Result write_padded(Formatter& f, const FormattedNumber& number, FloatClass c) {
    if (!lays_out_numbers(f.options())) return write_number(f, number);
    const std::size_t body_length = std::size_t(number.length() - number.sign().size());
    return write_laid_out(f, number.sign(), body_length, c, [&] { return write_number_parts(f, number); });
}

}  // namespace pexora::detail
