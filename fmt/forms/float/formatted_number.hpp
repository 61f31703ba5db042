#pragma once

// A number laid out as a sign and a few parts, written without a buffer of its full length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"

namespace pexora::detail {

class NumberPart {
public:
    enum class Kind : std::uint8_t { zero_run, small_number, literal };

    // Uninitialised: a slot of a FormattedNumber's parts list that is not used yet.
    NumberPart() noexcept = default;

    // n digit zeros; nothing when n is 0.
    [[nodiscard]] static constexpr NumberPart zero_run(std::uint64_t n) noexcept {
        return {Kind::zero_run, n, nullptr};
    }
    // The decimal digits of n, without leading zeros.
    [[nodiscard]] static constexpr NumberPart small_number(std::uint16_t n) noexcept {
        return {Kind::small_number, n, nullptr};
    }
    // A text that outlives the part: a slice of a digit buffer or a constant.
    [[nodiscard]] static constexpr NumberPart literal(std::string_view text) noexcept {
        return {Kind::literal, text.size(), text.data()};
    }

    [[nodiscard]] constexpr Kind kind() const noexcept { return kind_; }
    [[nodiscard]] constexpr std::uint64_t count() const noexcept { return value_; }
    [[nodiscard]] constexpr std::string_view text() const noexcept { return {text_, std::size_t(value_)}; }

    // The number of characters the part writes.
    [[nodiscard]] constexpr std::uint64_t length() const noexcept {
        if (kind_ != Kind::small_number) return value_;
        std::uint64_t digits = 1;
        for (std::uint64_t rest = value_; rest >= 10; rest /= 10)
            ++digits;
        return digits;
    }

private:
    constexpr NumberPart(Kind kind, std::uint64_t value, const char* text) noexcept
        : value_{value}, text_{text}, kind_{kind} {}

    // Plain members without initialisers, so that an unused slot costs nothing to make.
    std::uint64_t value_;  // the zero count, the small number, or the literal's length
    const char* text_;     // the literal's characters
    Kind kind_;
};

// A sign text ("" or "-") and at most `max_parts` parts, kept on the caller's stack. The
// decimal layout needs at most 4 parts, the scientific one at most 5.
class FormattedNumber {
public:
    static constexpr std::size_t max_parts = 6;

    constexpr explicit FormattedNumber(std::string_view sign) noexcept : sign_{sign} {}

    // Needs fewer than max_parts parts so far.
    constexpr void push(NumberPart part) noexcept { parts_[count_++] = part; }

    [[nodiscard]] constexpr std::string_view sign() const noexcept { return sign_; }
    [[nodiscard]] constexpr std::span<const NumberPart> parts() const noexcept {
        return {parts_.data(), count_};
    }

    // The number of characters the whole number writes, sign included, so that padding can be
    // worked out before anything is written.
    [[nodiscard]] constexpr std::uint64_t length() const noexcept {
        std::uint64_t total = sign_.size();
        for (const NumberPart& part : parts())
            total += part.length();
        return total;
    }

private:
    std::string_view sign_;
    std::array<NumberPart, max_parts> parts_;  // the first count_ are set
    std::size_t count_ = 0;
};

// Writes the sign (if any) in one `write_str`, then each part: a zero run as slices of
// 64-zero text of at most 64 characters (none for an empty run), a small number in one call, a
// literal in one call. Stops at the first failure.
Result write_number(Formatter& f, const FormattedNumber& number);

// The parts alone, without the sign: the body of a padded number.
Result write_number_parts(Formatter& f, const FormattedNumber& number);

}  // namespace pexora::detail
