#include "pexora/fmt/forms/chrono/calendar_time.hpp"

#include <array>
#include <cstddef>

#include "pexora/fmt/forms/chrono/conversions.hpp"
#include "pexora/fmt/forms/integer/decimal_digits.hpp"

namespace pexora::detail {
namespace {

constexpr std::array<std::string_view, 7> weekday_names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                        "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> month_names{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};

// The fields a conversion reads, one bit each.
enum Field : unsigned {
    year_field = 1u << 0,
    month_field = 1u << 1,
    day_field = 1u << 2,
    hour_field = 1u << 3,
    minute_field = 1u << 4,
    second_field = 1u << 5,
    weekday_field = 1u << 6,
    yearday_field = 1u << 7,
};

// The conversions that stand for others, as the C locale spells them: `%c` and the 12-hour and
// locale time forms write whole seconds, `%T` (`%H:%M:%S`) writes the fraction with `%S`.
constexpr std::string_view expansion(char letter) noexcept {
    switch (letter) {
        case 'c': return "%a %b %e %H:%M:%0 %Y";
        case 'D':
        case 'x': return "%m/%d/%y";
        case 'F': return "%Y-%m-%d";
        case 'r': return "%I:%M:%0 %p";
        case 'R': return "%H:%M";
        case 'T': return "%H:%M:%S";
        case 'X': return "%H:%M:%0";
        default: return {};
    }
}
// `%0`, used in the expansions only, is the second without its fraction.

unsigned fields_read(std::string_view conversions) noexcept;

unsigned fields_read(char letter) noexcept {
    if (const std::string_view whole = expansion(letter); !whole.empty()) return fields_read(whole);
    switch (letter) {
        case 'a':
        case 'A':
        case 'u':
        case 'w': return weekday_field;
        case 'b':
        case 'B':
        case 'h':
        case 'm': return month_field;
        case 'd':
        case 'e': return day_field;
        case 'j': return yearday_field;
        case 'U':
        case 'W': return yearday_field | weekday_field;
        case 'C':
        case 'y':
        case 'Y': return year_field;
        case 'H':
        case 'I':
        case 'p': return hour_field;
        case 'M': return minute_field;
        case 'S':
        case '0': return second_field;
        default: return 0;
    }
}

// The fields that any conversion of `conversions` reads.
unsigned fields_read(std::string_view conversions) noexcept {
    unsigned fields = 0;
    for (std::size_t i = 0; i + 1 < conversions.size(); ++i) {
        if (conversions[i] == '%') fields |= fields_read(conversions[++i]);
    }
    return fields;
}

constexpr bool within(long long value, long long low, long long high) noexcept {
    return low <= value && value <= high;
}

bool field_in_range(const CalendarTime& t, unsigned field) noexcept {
    switch (field) {
        case year_field: return within(t.year, first_calendar_year, last_calendar_year);
        case month_field: return within(t.month, 1, 12);
        case day_field: return within(t.day, 1, 31);
        case hour_field: return within(t.hour, 0, 23);
        case minute_field: return within(t.minute, 0, 59);
        case second_field: return within(t.second, 0, 60);
        case weekday_field: return within(t.weekday, 0, 6);
        case yearday_field: return within(t.yearday, 0, 365);
        default: return true;
    }
}

// Whether every field of the set `fields` is in range.
bool fields_in_range(const CalendarTime& time, unsigned fields) noexcept {
    for (unsigned field = 1; field <= yearday_field; field <<= 1) {
        if ((fields & field) != 0 && !field_in_range(time, field)) return false;
    }
    return true;
}

// `value` (0 to 9999) in its last `width` digits (1 to 4), zeros before it; in the sink's
// window or one call. Two digits are a slice of the pair table; the others are put together
// from pairs in one store, so that reading them back does not wait on the stores of single bytes.
Result write_digits(TextSink& sink, long long value, std::size_t width) {
    const auto v = static_cast<unsigned>(value);
    if (width == 2) return sink.append(std::string_view{&digit_pairs[2 * v], 2});
    char digits[4];
    put_pair(digits, v / 100);
    put_pair(digits + 2, v % 100);
    return sink.append(std::string_view{digits + 4 - width, width});
}

// `%e`: the day of the month in two characters, a space before a single digit.
Result write_space_padded_day(TextSink& sink, int day) {
    if (day >= 10) return write_digits(sink, day, 2);
    const char text[2] = {' ', char('0' + day)};
    return sink.append(std::string_view{text, 2});
}

Result write_fraction(TextSink& sink, const CalendarTime& t) {
    if (t.fraction_width == 0) return success;
    char digits[1 + 18];
    digits[0] = '.';
    std::uint64_t rest = t.fraction;
    for (std::size_t k = t.fraction_width; k > 0; --k, rest /= 10)
        digits[k] = char('0' + rest % 10);
    return sink.append(std::string_view{digits, std::size_t{1} + t.fraction_width});
}

// ISO 8601 weekday, 1 (Monday) to 7 (Sunday); and the week of the year when weeks begin on
// `first_day` (0 Sunday, 1 Monday), days before the first such day being in week 0.
constexpr int iso_weekday(int weekday) noexcept { return weekday == 0 ? 7 : weekday; }
constexpr int week_of_year(const CalendarTime& t, int first_day) noexcept {
    return (t.yearday + 7 - (t.weekday + 7 - first_day) % 7) / 7;
}

Result write_conversion(TextSink& sink, const CalendarTime& t, char letter) {
    if (const std::string_view whole = expansion(letter); !whole.empty()) {
        return walk_conversions(sink, whole, [&](char part) { return write_conversion(sink, t, part); });
    }
    const auto weekday = std::size_t(t.weekday);
    const auto month = std::size_t(t.month - 1);
    switch (letter) {
        case 'a': return sink.append(weekday_names[weekday].substr(0, 3));
        case 'A': return sink.append(weekday_names[weekday]);
        case 'b':
        case 'h': return sink.append(month_names[month].substr(0, 3));
        case 'B': return sink.append(month_names[month]);
        case 'C': return write_digits(sink, t.year / 100, 2);
        case 'd': return write_digits(sink, t.day, 2);
        case 'e': return write_space_padded_day(sink, t.day);
        case 'H': return write_digits(sink, t.hour, 2);
        case 'I': return write_digits(sink, (t.hour + 11) % 12 + 1, 2);
        case 'j': return write_digits(sink, t.yearday + 1, 3);
        case 'm': return write_digits(sink, t.month, 2);
        case 'M': return write_digits(sink, t.minute, 2);
        case 'p': return sink.append(t.hour < 12 ? "AM" : "PM");
        case 'S': return write_digits(sink, t.second, 2) ? write_fraction(sink, t) : FormatError{};
        case '0': return write_digits(sink, t.second, 2);
        case 'u': return write_digits(sink, iso_weekday(t.weekday), 1);
        case 'U': return write_digits(sink, week_of_year(t, 0), 2);
        case 'w': return write_digits(sink, t.weekday, 1);
        case 'W': return write_digits(sink, week_of_year(t, 1), 2);
        case 'y': return write_digits(sink, t.year % 100, 2);
        case 'Y': return write_digits(sink, t.year, 4);
        case 'z': return t.utc ? sink.append("+0000") : FormatError{};
        case 'Z': return t.utc ? sink.append("UTC") : FormatError{};
        default: return FormatError{};
    }
}

}  // namespace

std::optional<CalendarTime> calendar_of(const std::tm& tm, std::string_view conversions) noexcept {
    CalendarTime t;
    t.year = 1900LL + tm.tm_year;
    // An out-of-range month stays out of range, and INT_MAX is not incremented.
    t.month = tm.tm_mon < 12 ? tm.tm_mon + 1 : 13;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    t.yearday = tm.tm_yday;
    if (!fields_in_range(t, fields_read(conversions))) return std::nullopt;
    return t;
}

Result write_calendar(TextSink& sink, const CalendarTime& time, std::string_view conversions) {
    return walk_conversions(sink, conversions,
                            [&](char letter) { return write_conversion(sink, time, letter); });
}

}  // namespace pexora::detail
