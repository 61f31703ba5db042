#pragma once

// Padding a form's text to the placeholder's width, for texts and for numbers alike. Padding
// never allocates: the caller knows (or counts first) how many scalar values its text has, the
// fill goes out in runs from a small stack buffer, and the body is written straight through.
//
// A form keeps its plain sink calls when the options ask for no layout: test
// `lays_out_numbers` (numbers) or the width (texts) first, and call these helpers only then.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/formatting_options.hpp"
#include "pexora/fmt/core/result.hpp"

namespace pexora {

// How many fill characters go before and after a body.
struct FillSplit {
    std::size_t before = 0;
    std::size_t after = 0;
};

// The fill around a body of `length` scalar values under the width and alignment of `options`.
// `fallback` stands in for an unspecified alignment: left for texts, right for numbers.
// Centring puts the odd fill character after the body. No width, or a body at least as wide,
// gives no fill.
[[nodiscard]] constexpr FillSplit split_fill(const FormattingOptions& options, std::size_t length,
                                             Alignment fallback) noexcept {
    const std::size_t width = options.width().value_or(0);
    if (length >= width) return {};
    const std::size_t padding = width - length;
    const Alignment align = options.align() == Alignment::unspecified ? fallback : options.align();
    switch (align) {
        case Alignment::right: return {padding, 0};
        case Alignment::center: return {padding / 2, padding - padding / 2};
        case Alignment::left:
        case Alignment::unspecified: break;
    }
    return {0, padding};
}

// Writes the fill before, then `write_body()` (a callable yielding `Result`), then the fill
// after. `length` must be the number of scalar values that `write_body` writes. With no fill
// to write this is exactly `write_body()`. Stops at the first failure.
template <class WriteBody>
Result pad_around(Formatter& f, std::size_t length, Alignment fallback, WriteBody&& write_body) {
    const FillSplit split = split_fill(f.options(), length, fallback);
    if (!f.write_fill(split.before) || !write_body()) return FormatError{};
    return f.write_fill(split.after);
}

// What kind of value a number's text stands for: `0` zero-pads finite values only (NaN and
// infinities take the fill instead).
enum class NumberClass : std::uint8_t { finite, infinite, not_a_number };

// A number's text as its form has made it, before any option is applied.
struct NumberText {
    std::string_view sign;        // the form's own sign: "" or "-"
    std::string_view prefix;      // written after the sign and before any zeros: "" or "0x"
    std::size_t body_length = 0;  // scalar values the body writes (ASCII, so its byte count)
    NumberClass number_class = NumberClass::finite;
};

// Whether the options change a number's text at all: a width, `+` or ` `. When they do not, a
// number form writes its plain sink calls and need not call `pad_number`.
[[nodiscard]] constexpr bool lays_out_numbers(const FormattingOptions& options) noexcept {
    return options.width().has_value() || options.sign_plus() || options.sign_space();
}

// Where each piece of a padded number goes: fill, sign, prefix, zeros, body, fill.
struct NumberLayout {
    std::string_view sign;  // the form's sign, or "+" / " " when `+` / ` ` asks for one
    std::size_t fill_before = 0;
    std::size_t zeros = 0;
    std::size_t fill_after = 0;
};

// Lays out `number` under `options`. Width counts sign, prefix and body. `+` and ` ` sign every
// non-negative value, NaN too. With `0` and no alignment, a finite number takes zeros between
// prefix and body up to the width; otherwise (an alignment given, or NaN and the infinities) the
// whole text is padded with the fill, right-aligned unless the options say else.
[[nodiscard]] NumberLayout layout_number(const FormattingOptions& options, const NumberText& number) noexcept;

// Writes `text` unless it is empty, so that absent pieces make no sink call.
Result write_if_any(Formatter& f, std::string_view text);

// Writes `count` digit-zero characters as slices of one constant 64-zero text, up to 64 per
// sink call; the zero runs of numbers (padding and the float forms) all go through it.
Result write_zeros(Formatter& f, std::size_t count);

// Writes a number under the formatter's options: fill, sign (added under `+` or ` `), prefix,
// zeros, `write_body()`, fill; each piece that is empty makes no call. `write_body` is a
// callable yielding `Result` that writes exactly `number.body_length` ASCII characters.
// Stops at the first failure and yields it; what was written stays written.
template <class WriteBody>
Result pad_number(Formatter& f, const NumberText& number, WriteBody&& write_body) {
    const NumberLayout layout = layout_number(f.options(), number);
    if (!f.write_fill(layout.fill_before) || !write_if_any(f, layout.sign) ||
        !write_if_any(f, number.prefix) || !write_zeros(f, layout.zeros) || !write_body()) {
        return FormatError{};
    }
    return f.write_fill(layout.fill_after);
}

}  // namespace pexora
