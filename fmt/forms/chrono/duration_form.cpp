/*
 * Writes a duration as count then unit, or wherever `%Q` and `%q` place them, through one
 * rendering shared by padded and unpadded output.
 */
#include "pexora/fmt/forms/chrono/duration_form.hpp"

namespace pexora::detail {

Result write_unit(TextSink& sink, const DurationUnit& unit) {
    if (!unit.suffix.empty()) return sink.append(unit.suffix);
    // A fresh formatter keeps the caller's width and fill off the period's numbers.
    Formatter plain{sink};
    if (!sink.append("[") || !Display<std::intmax_t>::fmt(unit.num, plain)) return FormatError{};
    if (unit.den != 1 && (!sink.append("/") || !Display<std::intmax_t>::fmt(unit.den, plain)))
        return FormatError{};
    return sink.append("]s");
}

Result write_duration(Formatter& f, const DurationCount& count, const DurationUnit& unit,
                      std::string_view conversions) {
    const auto precision = f.precision();
    const auto write_count = [&](TextSink& sink, CountNotation unprecise) {
        // A given precision overrides either notation; without one the 0 goes unread, since only
        // `fixed` uses it.
        return count.write(count.count, sink, precision ? CountNotation::fixed : unprecise,
                           precision.value_or(0));
    };
    // Under a width this runs twice, to count and then to write, so both runs must yield the same
    // text.
    return write_padded_rendering(f, [&](TextSink& sink) -> Result {
        if (conversions.empty()) {
            if (!write_count(sink, CountNotation::stream)) return FormatError{};
            return write_unit(sink, unit);
        }
        return walk_conversions(sink, conversions, [&](char letter) {
            return letter == 'Q' ? write_count(sink, CountNotation::shortest) : write_unit(sink, unit);
        });
    });
}

}  // namespace pexora::detail
