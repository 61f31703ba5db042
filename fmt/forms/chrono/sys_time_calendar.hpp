#pragma once

// A time point of the system clock (UTC) as calendar fields, for any duration with an integer
// count. The count is scaled in 128-bit arithmetic, so no duration's range overflows: a count of
// at most 2^64 ticks times a period's numerator of at most 2^63 stays below 2^127.

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ratio>

#include "pexora/fmt/forms/chrono/calendar_time.hpp"

namespace pexora::detail {

// The digits `%S` writes after the second's decimal point for a period: none for a whole
// second or more, else the fewest that show every tick exactly (3 for milliseconds, 3 for an
// eighth of a second), or 6 where no count of digits does (a third of a second), as the
// standard's `hh_mm_ss::fractional_width` says.
template <class Period>
[[nodiscard]] consteval std::uint8_t fraction_width() noexcept {
    using P = typename Period::type;
    if constexpr (P::den == 1) {
        return 0;
    } else {
        const auto den = static_cast<unsigned __int128>(P::den);
        unsigned __int128 power = 1;
        for (std::uint8_t width = 0; width <= 18; ++width, power *= 10) {
            if (power % den == 0) return width;
        }
        return 6;
    }
}

// A time point since 1970-01-01 as a number of whole days and what is left of the last one.
struct DaysAndRest {
    __int128 days;
    std::int64_t second_of_day;  // 0 to 86399
    std::uint64_t fraction;      // of the second, in units of 10^-width
};

// Splits `ticks` of the period `num / den` (a reduced fraction) into days, seconds and the
// fraction of the second in `width` digits, flooring: a time before 1970 counts its day back.
[[nodiscard]] constexpr DaysAndRest split_ticks(__int128 ticks, std::intmax_t num, std::intmax_t den,
                                                std::uint8_t width) noexcept {
    const __int128 scaled = ticks * num;  // in units of 1/den seconds
    const __int128 per_day = __int128{den} * 86400;
    __int128 days = scaled / per_day;
    __int128 rest = scaled % per_day;
    if (rest < 0) {
        rest += per_day;
        --days;
    }
    __int128 power = 1;
    for (std::uint8_t k = 0; k < width; ++k)
        power *= 10;
    const auto second = std::int64_t(rest / den);
    const auto fraction = std::uint64_t((rest % den) * power / den);
    return {days, second, fraction};
}

// The first and last day of the calendar years that are written, counted from 1970-01-01.
inline constexpr std::int64_t first_calendar_day =
    std::chrono::sys_days{std::chrono::year{int(first_calendar_year)} / 1 / 1}.time_since_epoch().count();
inline constexpr std::int64_t last_calendar_day =
    std::chrono::sys_days{std::chrono::year{int(last_calendar_year)} / 12 / 31}.time_since_epoch().count();

// The calendar fields of `days` since 1970-01-01 and the rest of that day, nothing when that
// day lies outside the years that are written.
[[nodiscard]] std::optional<CalendarTime> utc_calendar(const DaysAndRest& moment,
                                                       std::uint8_t fraction_width) noexcept;

template <class Duration>
    requires std::integral<typename Duration::rep>
[[nodiscard]] std::optional<CalendarTime> utc_calendar(
    const std::chrono::time_point<std::chrono::system_clock, Duration>& time) noexcept {
    using P = typename Duration::period::type;
    constexpr std::uint8_t width = fraction_width<P>();
    const __int128 ticks = time.time_since_epoch().count();
    return utc_calendar(split_ticks(ticks, P::num, P::den, width), width);
}

}  // namespace pexora::detail
