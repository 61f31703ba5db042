#pragma once

// What one placeholder asks of the rendering of its argument, packed into eight bytes.

#include <cstdint>
#include <optional>

namespace pexora {

enum class Alignment : std::uint8_t { unspecified = 0, left = 1, right = 2, center = 3 };

// Layout of `flags` (bit 0 is the least significant):
//   bits  0..20  fill character (a Unicode scalar value fits in 21 bits)
//   bit  21      sign plus
//   bit  22      alternate form
//   bit  23      sign-aware zero fill
//   bit  24      debug as lower-case hexadecimal
//   bit  25      debug as upper-case hexadecimal
//   bit  26      width present
//   bit  27      precision present
//   bits 28..29  alignment
//   bit  30      sign space
class FormattingOptions {
public:
    constexpr FormattingOptions() noexcept = default;

    [[nodiscard]] constexpr char32_t fill() const noexcept { return char32_t(flags_ & fill_mask); }
    [[nodiscard]] constexpr Alignment align() const noexcept {
        return Alignment((flags_ >> align_shift) & 3u);
    }
    [[nodiscard]] constexpr std::optional<std::uint16_t> width() const noexcept {
        return has(width_present) ? std::optional{width_} : std::nullopt;
    }
    [[nodiscard]] constexpr std::optional<std::uint16_t> precision() const noexcept {
        return has(precision_present) ? std::optional{precision_} : std::nullopt;
    }
    [[nodiscard]] constexpr bool sign_plus() const noexcept { return has(sign_plus_bit); }
    // A space before non-negative numbers, where `+` would write "+" (`+` wins when both are set).
    [[nodiscard]] constexpr bool sign_space() const noexcept { return has(sign_space_bit); }
    [[nodiscard]] constexpr bool alternate() const noexcept { return has(alternate_bit); }
    [[nodiscard]] constexpr bool sign_aware_zero_pad() const noexcept { return has(zero_pad_bit); }
    [[nodiscard]] constexpr bool debug_lower_hex() const noexcept { return has(lower_hex_bit); }
    [[nodiscard]] constexpr bool debug_upper_hex() const noexcept { return has(upper_hex_bit); }

    // Builders, so that hand-made templates can carry any option: each returns a changed copy.
    [[nodiscard]] constexpr FormattingOptions with_fill(char32_t c) const noexcept {
        auto o = *this;
        o.flags_ = (o.flags_ & ~fill_mask) | (std::uint32_t(c) & fill_mask);
        return o;
    }
    [[nodiscard]] constexpr FormattingOptions with_align(Alignment a) const noexcept {
        auto o = *this;
        o.flags_ = (o.flags_ & ~(3u << align_shift)) | (std::uint32_t(a) << align_shift);
        return o;
    }
    [[nodiscard]] constexpr FormattingOptions with_width(std::uint16_t w) const noexcept {
        auto o = with(width_present, true);
        o.width_ = w;
        return o;
    }
    [[nodiscard]] constexpr FormattingOptions with_precision(std::uint16_t p) const noexcept {
        auto o = with(precision_present, true);
        o.precision_ = p;
        return o;
    }
    [[nodiscard]] constexpr FormattingOptions with_sign_plus(bool on = true) const noexcept {
        return with(sign_plus_bit, on);
    }
    [[nodiscard]] constexpr FormattingOptions with_sign_space(bool on = true) const noexcept {
        return with(sign_space_bit, on);
    }
    [[nodiscard]] constexpr FormattingOptions with_alternate(bool on = true) const noexcept {
        return with(alternate_bit, on);
    }
    [[nodiscard]] constexpr FormattingOptions with_sign_aware_zero_pad(bool on = true) const noexcept {
        return with(zero_pad_bit, on);
    }
    [[nodiscard]] constexpr FormattingOptions with_debug_lower_hex(bool on = true) const noexcept {
        return with(lower_hex_bit, on);
    }
    [[nodiscard]] constexpr FormattingOptions with_debug_upper_hex(bool on = true) const noexcept {
        return with(upper_hex_bit, on);
    }

    [[nodiscard]] constexpr std::uint32_t flags() const noexcept { return flags_; }

    friend constexpr bool operator==(const FormattingOptions&, const FormattingOptions&) = default;

private:
    static constexpr std::uint32_t fill_mask = (1u << 21) - 1;
    static constexpr std::uint32_t sign_plus_bit = 1u << 21;
    static constexpr std::uint32_t alternate_bit = 1u << 22;
    static constexpr std::uint32_t zero_pad_bit = 1u << 23;
    static constexpr std::uint32_t lower_hex_bit = 1u << 24;
    static constexpr std::uint32_t upper_hex_bit = 1u << 25;
    static constexpr std::uint32_t width_present = 1u << 26;
    static constexpr std::uint32_t precision_present = 1u << 27;
    static constexpr unsigned align_shift = 28;
    static constexpr std::uint32_t sign_space_bit = 1u << 30;

    [[nodiscard]] constexpr bool has(std::uint32_t bit) const noexcept { return (flags_ & bit) != 0; }
    [[nodiscard]] constexpr FormattingOptions with(std::uint32_t bit, bool on) const noexcept {
        auto o = *this;
        o.flags_ = on ? (o.flags_ | bit) : (o.flags_ & ~bit);
        return o;
    }

    std::uint32_t flags_ = U' ';
    std::uint16_t width_ = 0;
    std::uint16_t precision_ = 0;
};

static_assert(sizeof(FormattingOptions) == 8, "the options record stays compact: flags, width, precision");

}  // namespace pexora
