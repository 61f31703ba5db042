#pragma once

// A moment broken into the fields a calendar shows, what the conversions of time points and of
// std::tm read. A time point's fields are in range by their making; a std::tm's are the
// caller's, so the fields its conversions read are checked before anything is written.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

// The years the calendar conversions write: four digits, no sign. Others are a `FormatError`.
inline constexpr long long first_calendar_year = 0;
inline constexpr long long last_calendar_year = 9999;

struct CalendarTime {
    long long year = 1970;
    int month = 1;                    // 1 to 12
    int day = 1;                      // 1 to 31
    int hour = 0;                     // 0 to 23
    int minute = 0;                   // 0 to 59
    int second = 0;                   // 0 to 60 (a leap second)
    int weekday = 4;                  // 0 (Sunday) to 6
    int yearday = 0;                  // 0 to 365, days since the first of January
    std::uint64_t fraction = 0;       // of the second, in units of 10^-fraction_width
    std::uint8_t fraction_width = 0;  // 0 for whole seconds, at most 18
    bool utc = false;                 // a time point of the system clock: `%z` and `%Z` apply
};

// The fields of a std::tm, the year counted from 0 rather than 1900; nothing when a field that
// `conversions` reads is out of range (`tm_mon` 12, `tm_hour` 24, a year past 9999).
[[nodiscard]] std::optional<CalendarTime> calendar_of(const std::tm& tm,
                                                      std::string_view conversions) noexcept;

// The conversion letters of a moment without a time zone, and of one in UTC.
inline constexpr std::string_view calendar_letters = "aAbBcCdDeFhHIjmMprRStTuUwWxXyY%nt";
inline constexpr std::string_view utc_letters = "aAbBcCdDeFhHIjmMprRStTuUwWxXyYzZ%nt";

// Writes `time` through `conversions` (whose letters are all known and whose fields are in
// range) into `sink`: `%Y-%m-%d` is `2024-01-02`, `%S` writes the fraction of the second when
// the time has one. Names of days and months are the C locale's.
Result write_calendar(TextSink& sink, const CalendarTime& time, std::string_view conversions);

}  // namespace pexora::detail
