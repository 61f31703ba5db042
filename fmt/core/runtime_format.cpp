#include "pexora/fmt/core/runtime_format.hpp"

#include "pexora/fmt/core/format_check.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {
namespace {

// Renders a checked string as it is walked: every position lies within the arguments, every
// form is offered and every count in range, as the check has made sure.
struct RuntimeRenderer {
    TextSink& sink;
    std::span<const DynamicArgument> args;
    Formatter formatter{sink};
    Result result{};

    void literal(std::string_view text) {
        if (result) result = sink.append(text);
    }
    void end_literal() {}
    void placeholder(const PlaceholderSpec& p) {
        if (!result) return;
        FormattingOptions options = p.options;
        const auto width = count_at(p.width_argument);
        const auto precision = count_at(p.precision_argument);
        if (!width || !precision) {
            result = FormatError{};
            return;
        }
        if (p.width_argument != no_argument) options = options.with_width(**width);
        if (p.precision_argument != no_argument) options = options.with_precision(**precision);
        formatter.set_options(options, p.conversions);
        result = args[p.argument].fmt(p.form, formatter);
    }

    // The count at `position`, none for no argument, or nothing when out of range (which the
    // check of a plain literal cannot see: it knows the types only).
    std::optional<std::optional<std::uint16_t>> count_at(std::uint32_t position) const {
        if (position == no_argument) return std::optional<std::uint16_t>{};
        const auto count = args[position].count();
        if (!count) return std::nullopt;
        return count;
    }
};

}  // namespace

std::optional<FormatStringFault> runtime_fault(const RuntimeText& t) {
    return check_format(t.text, t.args, t.names);
}

Result write_checked(TextSink& sink, const RuntimeText& t) {
    RuntimeRenderer renderer{sink, t.args};
    (void)walk_format(t.text, renderer, t.names);
    return renderer.result;
}

Result write_runtime(TextSink& sink, const RuntimeText& t) {
    if (runtime_fault(t)) return FormatError{};
    return write_checked(sink, t);
}

}  // namespace pexora::detail
