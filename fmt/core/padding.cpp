// Padding texts and numbers to the placeholder's width.

#include "pexora/fmt/core/padding.hpp"

#include <algorithm>

#include "pexora/fmt/core/utf8.hpp"

namespace pexora {

namespace {

// The source of every run of zeros.
constexpr std::string_view zero_run = "0000000000000000000000000000000000000000000000000000000000000000";
static_assert(zero_run.size() == 64);

}  // namespace

Result Formatter::pad(std::string_view text) {
    if (!options_.width() && !options_.precision()) return buf_->append(text);
    // The cut comes before the count below, so the width is measured on what remains: "abcd" with
    // precision 2 and width 5 becomes "ab" and three fill characters.
    if (const auto precision = options_.precision()) text = detail::scalar_prefix(text, *precision);
    return pad_around(*this, detail::scalar_count(text), Alignment::left, [&] { return buf_->append(text); });
}

Result Formatter::write_fill(std::size_t count) {
    // Up to this many fill characters leave in one sink call.
    constexpr std::size_t chunk = 16;
    if (count == 0) return success;
    char one[max_utf8_length];
    const std::size_t width = encode_utf8(options_.fill(), one);
    char run[chunk * max_utf8_length];
    // Later chunks are never longer than the first, so one filling of the run serves them all: a
    // count of 20 goes out as 16 and then 4.
    for (std::size_t i = 0; i < std::min(count, chunk); ++i)
        std::copy_n(one, width, run + i * width);

    while (count > 0) {
        const std::size_t now = std::min(count, chunk);
        if (!buf_->append(std::string_view{run, now * width})) return FormatError{};
        count -= now;
    }
    return success;
}

NumberLayout layout_number(const FormattingOptions& options, const NumberText& number) noexcept {
    NumberLayout layout;
    layout.sign = number.sign;
    // The form's own sign wins, and `+` wins over a space because the next test then finds the
    // sign taken.
    if (layout.sign.empty() && options.sign_plus()) layout.sign = "+";
    if (layout.sign.empty() && options.sign_space()) layout.sign = " ";
    const std::size_t length = layout.sign.size() + number.prefix.size() + number.body_length;
    // An explicit alignment asks for the fill, so it overrides `0`.
    const bool zeros = options.sign_aware_zero_pad() && options.align() == Alignment::unspecified;
    if (zeros && number.number_class == NumberClass::finite) {
        // The comparison keeps the unsigned subtraction from wrapping. With "-", "0x" and a body
        // of 2, the length is 5, so width 8 gives three zeros; no width gives none.
        const std::size_t width = options.width().value_or(0);
        layout.zeros = width > length ? width - length : 0;
        return layout;
    }
    const FillSplit split = split_fill(options, length, Alignment::right);
    layout.fill_before = split.before;
    layout.fill_after = split.after;
    return layout;
}

Result write_if_any(Formatter& f, std::string_view text) {
    return text.empty() ? success : f.write_str(text);
}

Result write_zeros(Formatter& f, std::size_t count) {
    // The strict comparison leaves 1 to 64 zeros for the last call, so 64 take one call and 130 go
    // out as 64, 64 and 2.
    for (; count > zero_run.size(); count -= zero_run.size()) {
        if (!f.write_str(zero_run)) return FormatError{};
    }
    return count == 0 ? success : f.write_str(zero_run.substr(0, count));
}

}  // namespace pexora
