#pragma once

// The forms of time points of the system clock (UTC), for any duration with an integer count,
// and of std::tm.
//
// Display and debug forms: `2024-01-02 03:04:05` (`%F %T`), with the fraction of the second the
// duration can tell (`03:04:05.250` for milliseconds); a date alone, `2024-01-02`, for a duration
// of a day or more. A std::tm writes `%F %T` of its fields, whole seconds.
//
// Conversions (`{:%Y-%m-%d %H:%M}`), the C locale's names and numbers:
//   %Y year (4 digits)  %y its last 2  %C its first 2   %m month   %b %h %B its name
//   %d day   %e day, space before one digit   %j day of the year (001-366)   %a %A weekday's name
//   %u weekday 1 (Monday)-7   %w 0 (Sunday)-6   %U %W week of the year from Sunday, Monday
//   %H hour   %I hour 01-12   %p AM or PM   %M minute   %S second, with the fraction of a time
//   point that has one   %F = %Y-%m-%d   %T = %H:%M:%S   %R = %H:%M   %D and %x = %m/%d/%y
//   %r = %I:%M:%S %p   %X = %H:%M:%S   %c = %a %b %e %H:%M:%S %Y (the last three in whole
//   seconds)   %% %n %t a '%', newline, tab.
// A time point of the system clock also has %z (`+0000`) and %Z (`UTC`); a std::tm has no time
// zone. Any other letter is refused while compiling, or for a run-time string when checked.
//
// Years 0 to 9999 are written; a time point outside them, or a std::tm whose field read by a
// conversion is out of range (tm_mon 12, tm_hour 24, tm_sec 61), is a `FormatError` with
// nothing written. Options: width, fill and alignment (left by default).

#include <chrono>
#include <concepts>
#include <ctime>
#include <optional>
#include <ratio>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/forms/chrono/calendar_time.hpp"
#include "pexora/fmt/forms/chrono/conversions.hpp"
#include "pexora/fmt/forms/chrono/sys_time_calendar.hpp"

namespace pexora {

namespace detail {

// Writes `time` through `conversions`, padded under `f`'s options; a `FormatError` without
// writing when there is no time (one outside the written years, a std::tm field out of range).
Result write_padded_calendar(Formatter& f, const std::optional<CalendarTime>& time,
                             std::string_view conversions);

template <class Duration>
concept CalendarDuration = std::integral<typename Duration::rep>;

// `%F %T` for a duration shorter than a day, `%F` otherwise. The periods are compared, not a
// tick with a day: a day in attoseconds overflows a 64-bit count.
template <class Duration>
[[nodiscard]] constexpr std::string_view default_conversions() noexcept {
    if constexpr (std::ratio_less_v<typename Duration::period, std::chrono::days::period>) {
        return "%F %T";
    } else {
        return "%F";
    }
}

}  // namespace detail

template <detail::CalendarDuration Duration>
struct Display<std::chrono::time_point<std::chrono::system_clock, Duration>> {
    static constexpr OptionSet honoured_options{Option::padding};
    static Result fmt(const std::chrono::time_point<std::chrono::system_clock, Duration>& t, Formatter& f) {
        return detail::write_padded_calendar(f, detail::utc_calendar(t),
                                             detail::default_conversions<Duration>());
    }
};

template <detail::CalendarDuration Duration>
struct Debug<std::chrono::time_point<std::chrono::system_clock, Duration>>
    : Display<std::chrono::time_point<std::chrono::system_clock, Duration>> {};

template <detail::CalendarDuration Duration>
struct Chrono<std::chrono::time_point<std::chrono::system_clock, Duration>> {
    static constexpr OptionSet honoured_options{Option::padding};
    static constexpr char unknown_conversion(std::string_view conversions) noexcept {
        return detail::first_unknown_conversion(conversions, detail::utc_letters);
    }
    static Result fmt(const std::chrono::time_point<std::chrono::system_clock, Duration>& t, Formatter& f) {
        return detail::write_padded_calendar(f, detail::utc_calendar(t), f.conversions());
    }
};

template <>
struct Display<std::tm> {
    static constexpr OptionSet honoured_options{Option::padding};
    static Result fmt(const std::tm& tm, Formatter& f) {
        return detail::write_padded_calendar(f, detail::calendar_of(tm, "%F %T"), "%F %T");
    }
};

template <>
struct Debug<std::tm> : Display<std::tm> {};

template <>
struct Chrono<std::tm> {
    static constexpr OptionSet honoured_options{Option::padding};
    static constexpr char unknown_conversion(std::string_view conversions) noexcept {
        return detail::first_unknown_conversion(conversions, detail::calendar_letters);
    }
    static Result fmt(const std::tm& tm, Formatter& f) {
        return detail::write_padded_calendar(f, detail::calendar_of(tm, f.conversions()), f.conversions());
    }
};

}  // namespace pexora
