/*
 * Renders calendar fields under the formatter's padding, once an absent time has been refused.
 */
#include "pexora/fmt/forms/chrono/time_point_form.hpp"

#include "pexora/fmt/forms/chrono/padded_rendering.hpp"

namespace pexora::detail {

Result write_padded_calendar(Formatter& f, const std::optional<CalendarTime>& time,
                             std::string_view conversions) {
    // Returning before padding starts leaves the sink untouched, without even fill.
    if (!time) return FormatError{};
    return write_padded_rendering(f,
                                  [&](TextSink& sink) { return write_calendar(sink, *time, conversions); });
}

}  // namespace pexora::detail
