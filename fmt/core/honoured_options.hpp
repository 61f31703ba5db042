#pragma once

// Which placeholder options a form honours, so that a format string asking a form for an option
// it would ignore (a precision on an integer, `x?` on a text) is a compile error.
//
// A form declares what it honours with a static member of its specialisation:
//
//   template <> struct pexora::Display<Money> {
//       static constexpr pexora::OptionSet honoured_options{pexora::Option::padding,
//                                                           pexora::Option::precision};
//       static pexora::Result fmt(const Money& m, pexora::Formatter& f);
//   };
//
// A form that declares nothing honours every option. That is the right default for the forms
// of program types: a display form may ignore its options by design, and a composite debug
// form hands them on to fields that may honour any of them. Forms that know exactly what they
// do narrow the set, as the integer forms do (integer_form.hpp); a built-in form that has not
// declared its set yet accepts everything and ignores what it does not use.
//
// The check runs in `format_args` only, and only on the form a placeholder names: the fields of
// a composite form are not checked (`{:.2?}` of a pair of integers compiles, and the integers
// ignore the precision). Hand-built templates are taken as they are.

#include <cstdint>
#include <string_view>

#include "pexora/fmt/core/formatting_options.hpp"

namespace pexora {

// The options a placeholder can ask for, as the format-string compiler tells them apart.
enum class Option : std::uint8_t {
    padding = 1 << 0,    // fill, alignment and width
    precision = 1 << 1,  // `.N`
    sign_plus = 1 << 2,  // `+` or ` `: a sign before non-negative numbers
    alternate = 1 << 3,  // `#`
    zero_pad = 1 << 4,   // `0`
    debug_hex = 1 << 5,  // `x?` and `X?`
};

class OptionSet {
public:
    constexpr OptionSet() noexcept = default;
    template <class... Options>
    constexpr explicit OptionSet(Option first, Options... rest) noexcept
        : bits_{std::uint8_t((std::uint8_t(first) | ... | std::uint8_t(rest)))} {}

    [[nodiscard]] constexpr bool contains(Option o) const noexcept { return (bits_ & std::uint8_t(o)) != 0; }
    [[nodiscard]] constexpr bool empty() const noexcept { return bits_ == 0; }
    [[nodiscard]] constexpr OptionSet with(Option o) const noexcept {
        OptionSet more = *this;
        more.bits_ = std::uint8_t(bits_ | std::uint8_t(o));
        return more;
    }

    // The options of this set that `allowed` lacks.
    [[nodiscard]] constexpr OptionSet outside(OptionSet allowed) const noexcept {
        OptionSet rest;
        rest.bits_ = std::uint8_t(bits_ & ~allowed.bits_);
        return rest;
    }

    friend constexpr OptionSet operator|(OptionSet a, OptionSet b) noexcept {
        a.bits_ = std::uint8_t(a.bits_ | b.bits_);
        return a;
    }
    friend constexpr bool operator==(OptionSet, OptionSet) noexcept = default;

private:
    std::uint8_t bits_ = 0;
};

inline constexpr OptionSet every_option{Option::padding,   Option::precision, Option::sign_plus,
                                        Option::alternate, Option::zero_pad,  Option::debug_hex};

// The options that `options` asks for. The default fill, an unspecified alignment and an absent
// width ask for no padding; a `-` sign is the default and asks for nothing.
[[nodiscard]] constexpr OptionSet options_asked(const FormattingOptions& options) noexcept {
    OptionSet asked;
    const auto ask = [&](bool on, Option o) {
        if (on) asked = asked.with(o);
    };
    ask(options.width() || options.align() != Alignment::unspecified || options.fill() != U' ',
        Option::padding);
    ask(options.precision().has_value(), Option::precision);
    ask(options.sign_plus() || options.sign_space(), Option::sign_plus);
    ask(options.alternate(), Option::alternate);
    ask(options.sign_aware_zero_pad(), Option::zero_pad);
    ask(options.debug_lower_hex() || options.debug_upper_hex(), Option::debug_hex);
    return asked;
}

namespace detail {

// What the form `Form` (a `Display<T>` or `Debug<T>` specialisation) honours: its declared
// `honoured_options`, or every option when it declares none.
template <class Form>
[[nodiscard]] constexpr OptionSet honoured_options_of() noexcept {
    if constexpr (requires { Form::honoured_options; }) {
        return OptionSet{Form::honoured_options};
    } else {
        return every_option;
    }
}

// The first letter after a '%' of `conversions` that the chrono form `Form` lacks, or '\0'. A
// form that does not say which conversions it has takes them all.
template <class Form>
[[nodiscard]] constexpr char unknown_conversion_of(std::string_view conversions) noexcept {
    if constexpr (requires { Form::unknown_conversion(conversions); }) {
        return Form::unknown_conversion(conversions);
    } else {
        return '\0';
    }
}

}  // namespace detail

}  // namespace pexora
