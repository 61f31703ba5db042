/*
 * Turns a split UTC moment into calendar fields, or nothing when its day is outside the written
 * years.
 */
#include "pexora/fmt/forms/chrono/sys_time_calendar.hpp"

namespace pexora::detail {

std::optional<CalendarTime> utc_calendar(const DaysAndRest& moment, std::uint8_t fraction_width) noexcept {
    // Must precede the cast below, which would cut a 128-bit day count down to 64 bits.
    if (moment.days < first_calendar_day || moment.days > last_calendar_day) return std::nullopt;
    namespace chrono = std::chrono;
    const chrono::sys_days day{chrono::days{std::int64_t(moment.days)}};
    const chrono::year_month_day date{day};
    const chrono::sys_days new_year{date.year() / 1 / 1};
    CalendarTime t;
    t.year = int(date.year());
    t.month = int(unsigned(date.month()));
    t.day = int(unsigned(date.day()));
    // Second 3661 of the day gives 1, 1 and 1.
    t.hour = int(moment.second_of_day / 3600);
    t.minute = int(moment.second_of_day / 60 % 60);
    t.second = int(moment.second_of_day % 60);
    t.weekday = int(chrono::weekday{day}.c_encoding());
    // Zero-based: 1 January is 0, 1 February is 31.
    t.yearday = int((day - new_year).count());
    t.fraction = moment.fraction;
    t.fraction_width = fraction_width;
    t.utc = true;
    return t;
}

}  // namespace pexora::detail
