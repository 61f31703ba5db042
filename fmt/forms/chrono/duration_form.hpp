#pragma once

// The forms of std::chrono::duration: the count and its unit, `42ms`, `1.5s`, `5[2/3]s`, as the
// standard's stream output writes them (duration_unit.hpp lists the units). A floating-point
// count is written as that output writes it too, `%g` with six significant digits (1.23457e+06s
// for 1234567 seconds); a precision gives it that many fraction digits instead (`{:.2}` of 1.5s
// is `1.50s`). The debug form writes the same text.
//
// Conversions (`{:%Q %q}`): `%Q` the count alone (a floating-point count in its shortest digits,
// or with the precision's fraction digits), `%q` the unit alone, and `%%`, `%n`, `%t`.
//
// Options: width, fill and alignment (left by default) in every form; a precision only for a
// floating-point count.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/forms/chrono/conversions.hpp"
#include "pexora/fmt/forms/chrono/duration_unit.hpp"
#include "pexora/fmt/forms/chrono/padded_rendering.hpp"
#include "pexora/fmt/forms/float/float_form.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

namespace detail {

// How a floating-point count is written: as the stream output does, in its shortest digits, or
// with a precision's fraction digits.
enum class CountNotation : std::uint8_t { stream, shortest, fixed };

// A duration's count, borrowed, with the function that writes it.
struct DurationCount {
    const void* count;
    Result (*write)(const void* count, TextSink& sink, CountNotation notation, std::uint16_t precision);
};

template <class Rep>
concept DurationRep =
    FormattedInteger<Rep> || (std::floating_point<Rep> && Offers<Rep, General> && Offers<Rep, Fixed>);

template <DurationRep Rep>
Result write_count(const void* count, TextSink& sink, CountNotation notation, std::uint16_t precision) {
    const Rep& value = *static_cast<const Rep*>(count);
    if constexpr (std::floating_point<Rep>) {
        if (notation == CountNotation::stream) {
            Formatter general{sink, FormattingOptions{}.with_precision(6)};
            return General<Rep>::fmt(value, general);
        }
        if (notation == CountNotation::fixed) {
            Formatter fixed{sink, FormattingOptions{}.with_precision(precision)};
            return Fixed<Rep>::fmt(value, fixed);
        }
    }
    Formatter plain{sink};
    return Display<Rep>::fmt(value, plain);
}

// Writes the unit: its suffix, or `[N]s` or `[N/D]s`.
Result write_unit(TextSink& sink, const DurationUnit& unit);

// Writes a duration through `conversions` (whose letters are `duration_letters`), or as count
// and unit when they are empty, padded under `f`'s options.
Result write_duration(Formatter& f, const DurationCount& count, const DurationUnit& unit,
                      std::string_view conversions);

inline constexpr std::string_view duration_letters = "Qq%nt";

template <class Rep>
inline constexpr OptionSet duration_options =
    std::floating_point<Rep> ? OptionSet{Option::padding, Option::precision} : OptionSet{Option::padding};

template <class Rep, class Period>
Result write_duration(Formatter& f, const std::chrono::duration<Rep, Period>& d,
                      std::string_view conversions) {
    using P = typename Period::type;
    const Rep count = d.count();
    return write_duration(f, DurationCount{&count, &write_count<Rep>}, duration_unit(P::num, P::den),
                          conversions);
}

}  // namespace detail

template <detail::DurationRep Rep, class Period>
struct Display<std::chrono::duration<Rep, Period>> {
    static constexpr OptionSet honoured_options = detail::duration_options<Rep>;
    static Result fmt(const std::chrono::duration<Rep, Period>& d, Formatter& f) {
        return detail::write_duration(f, d, {});
    }
};

template <detail::DurationRep Rep, class Period>
struct Debug<std::chrono::duration<Rep, Period>> : Display<std::chrono::duration<Rep, Period>> {};

template <detail::DurationRep Rep, class Period>
struct Chrono<std::chrono::duration<Rep, Period>> {
    static constexpr OptionSet honoured_options = detail::duration_options<Rep>;
    static constexpr char unknown_conversion(std::string_view conversions) noexcept {
        return detail::first_unknown_conversion(conversions, detail::duration_letters);
    }
    static Result fmt(const std::chrono::duration<Rep, Period>& d, Formatter& f) {
        return detail::write_duration(f, d, f.conversions());
    }
};

}  // namespace pexora
