#pragma once

// The check of a format string against its arguments, for strings that are not compiled into a
// template: plain literals (run while compiling, against the argument types) and run-time strings
// (run before anything is written, against the values too). It finds the first fault in reading
// order: a malformed string, a position with no argument, a form the type does not offer, an
// option the form would ignore, a conversion the type lacks, a width or precision from an argument that is not an integer or,
// when values are at hand, out of range. An argument that no placeholder uses is not a fault
// here: a translated string may leave one out.

#include <optional>
#include <span>
#include <string_view>

#include "pexora/fmt/core/dynamic_argument.hpp"
#include "pexora/fmt/core/format_string_fault.hpp"
#include "pexora/fmt/core/format_walk.hpp"

namespace pexora::detail {

// `Shapes` is a span of `ArgumentShape`s, or of `DynamicArgument`s whose values are checked too.
template <class Arg>
struct FormatChecker {
    std::span<const Arg> args;
    std::optional<FormatStringFault> fault{};

    static constexpr const ArgumentShape& shape_of(const Arg& a) noexcept {
        if constexpr (requires { a.shape(); }) {
            return a.shape();
        } else {
            return a;
        }
    }

    constexpr void fail(FormatFaultKind kind, std::size_t offset, Option option = Option::padding) {
        if (!fault) fault = FormatStringFault{kind, FormatStringError::none, option, offset};
    }

    constexpr void check_count(std::uint32_t position, std::size_t offset) {
        if (position == no_argument) return;
        if (position >= args.size()) return fail(FormatFaultKind::missing_argument, offset);
        if (!shape_of(args[position]).is_count()) return fail(FormatFaultKind::count_not_integer, offset);
        if constexpr (requires { args[position].count(); }) {
            if (!args[position].count()) fail(FormatFaultKind::count_out_of_range, offset);
        }
    }

    constexpr void literal(std::string_view) {}
    constexpr void end_literal() {}
    constexpr void placeholder(const PlaceholderSpec& p) {
        if (p.argument >= args.size()) return fail(FormatFaultKind::missing_argument, p.offset);
        check_count(p.width_argument, p.offset);
        check_count(p.precision_argument, p.offset);
        const ArgumentShape& shape = shape_of(args[p.argument]);
        if (!shape.offers(p.form)) return fail(FormatFaultKind::form_not_offered, p.offset);
        if (p.options != FormattingOptions{}) {  // most placeholders ask for no option
            const OptionSet ignored = options_asked(p.options).outside(shape.honoured(p.form));
            for (const Option o : {Option::precision, Option::debug_hex, Option::sign_plus, Option::zero_pad,
                                   Option::alternate, Option::padding}) {
                if (ignored.contains(o)) return fail(FormatFaultKind::option_ignored, p.offset, o);
            }
        }
        if (p.form != Form::chrono) return;
        if (const char letter = shape.unknown_conversion(p.conversions); letter != '\0' && !fault) {
            fault = FormatStringFault{FormatFaultKind::unknown_conversion, FormatStringError::none,
                                      Option::padding, p.offset, letter};
        }
    }
};

// The first fault of `text` used with `args`, whose names are `names`; nothing when it is sound.
template <class Arg>
constexpr std::optional<FormatStringFault> check_format(std::string_view text, std::span<const Arg> args,
                                                        std::span<const std::string_view> names) {
    FormatChecker<Arg> checker{args};
    const FormatFault syntax = walk_format(text, checker, names);
    if (syntax.failed()) {
        // A fault in the syntax ends the walk; a fault found before it comes first.
        if (checker.fault && checker.fault->offset < syntax.offset) return checker.fault;
        return FormatStringFault{FormatFaultKind::malformed, syntax.error, Option::padding, syntax.offset};
    }
    return checker.fault;
}

}  // namespace pexora::detail
