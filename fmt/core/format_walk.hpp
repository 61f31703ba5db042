#pragma once

// The one reading of a format string, shared by the strings compiled while compiling (`_fmt`),
// the plain literals checked while compiling, and the strings read at run time. It is constexpr
// and allocates nothing: a visitor is told about each literal slice and each placeholder, with
// every position already resolved, and the walk stops at the first fault, which it locates.
//
// Syntax: `{}` the next argument in its display form, `{N}` argument N (from 0), `{name}` the
// argument of that name, `{{` and `}}` literal braces, and after a ':' the options and the type
// (`{:>8}`, `{1:#x?}`, `{:{}.{}}`; see format_spec.hpp). A placeholder without a position takes
// the one after the previous placeholder's; a dynamic width or precision without one takes the
// next after its placeholder's (`{:{}}` is argument 0 with width 1, and a `{}` after it is 2).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "pexora/fmt/core/brace_scan.hpp"
#include "pexora/fmt/core/format_spec.hpp"
#include "pexora/fmt/core/formatting_options.hpp"

namespace pexora::detail {

// The position of no argument: a placeholder without a dynamic width has this as its width's.
inline constexpr std::uint32_t no_argument = 0xFFFFFFFF;

struct PlaceholderSpec {
    std::uint32_t argument = 0;
    Form form = Form::display;
    FormattingOptions options{};
    std::uint32_t width_argument = no_argument;
    std::uint32_t precision_argument = no_argument;
    std::size_t offset = 0;          // of the placeholder's '{' in the format string
    std::string_view conversions{};  // of the chrono form: a slice of the format string

    [[nodiscard]] constexpr bool has_dynamic_count() const noexcept {
        return width_argument != no_argument || precision_argument != no_argument;
    }
};

// The first fault of a format string and the offset where it lies.
struct FormatFault {
    FormatStringError error = FormatStringError::none;
    std::size_t offset = 0;

    [[nodiscard]] constexpr bool failed() const noexcept { return error != FormatStringError::none; }
};

// The first position of `c` in `s` from `from` on, or npos. (std::string_view::find is not a
// constant expression under GCC 12's undefined-behaviour sanitizer when `s` lies in a template
// parameter object, so the walk uses this loop instead.)
constexpr std::size_t find_char(std::string_view s, char c, std::size_t from = 0) noexcept {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == c) return i;
    }
    return std::string_view::npos;
}

// The offset of the '}' that closes the placeholder whose text starts at `from`, allowing the
// one level of nested braces a dynamic width or precision has; npos if there is none.
constexpr std::size_t placeholder_end(std::string_view s, std::size_t from) noexcept {
    int depth = 1;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '{' && ++depth > 2) return std::string_view::npos;
        if (s[i] == '}' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// The argument a placeholder's position text names: a decimal position, or the name of an
// argument in `names` (indexed by position; an unnamed argument has an empty name).
constexpr FormatStringError read_position(std::string_view text, std::span<const std::string_view> names,
                                          std::uint32_t& position) {
    if (is_name_start(text[0])) {
        for (const char c : text) {
            if (!is_name_char(c)) return FormatStringError::invalid_position;
        }
        for (std::size_t k = 0; k < names.size(); ++k) {
            if (names[k] == text) {
                position = std::uint32_t(k);
                return FormatStringError::none;
            }
        }
        return FormatStringError::unknown_name;
    }
    // As in the standard's grammar, a position has no leading zero: `{01}` is no spelling of `{1}`.
    if (text.size() > 1 && text[0] == '0') return FormatStringError::invalid_position;
    position = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return FormatStringError::invalid_position;
        position = position * 10 + std::uint32_t(digit - '0');
        if (position > max_position) return FormatStringError::invalid_position;
    }
    return FormatStringError::none;
}

// The position a dynamic count refers to. One without a position takes the next, and the one
// after it becomes the next; a stated or named one leaves the next position as it is.
constexpr FormatStringError resolve(const DynamicCount& count, std::span<const std::string_view> names,
                                    std::uint32_t& next_position, std::uint32_t& position) {
    position = no_argument;
    switch (count.kind) {
        case DynamicCount::Kind::none: break;
        case DynamicCount::Kind::next: position = next_position++; break;
        case DynamicCount::Kind::stated: position = count.position; break;
        case DynamicCount::Kind::named: return read_position(count.name, names, position);
    }
    return FormatStringError::none;
}

// Reads the placeholder whose '{' is at `open` and whose '}' is at `close`.
constexpr FormatStringError read_placeholder(std::string_view s, std::size_t open, std::size_t close,
                                             std::span<const std::string_view> names,
                                             std::uint32_t& next_position, PlaceholderSpec& out) {
    const std::string_view inside = s.substr(open + 1, close - open - 1);
    const std::size_t colon = std::min(find_char(inside, ':'), inside.size());
    const std::string_view position_text = inside.substr(0, colon);
    out.offset = open;
    out.argument = next_position;
    if (!position_text.empty()) {
        if (const auto error = read_position(position_text, names, out.argument);
            error != FormatStringError::none)
            return error;
    }
    next_position = out.argument + 1;
    const std::string_view spec_text = colon < inside.size() ? inside.substr(colon + 1) : "";
    if (spec_text.empty() ||
        (spec_text.size() == 1 && spec_text[0] == '?')) {  // the usual two forms, without options
        out.form = spec_text.empty() ? Form::display : Form::debug;
        return FormatStringError::none;
    }
    const ParsedSpec spec = parse_spec(spec_text);
    if (spec.error != FormatStringError::none) return spec.error;
    out.form = spec.form;
    out.options = spec.options;
    out.conversions = spec.conversions;
    if (const auto error = resolve(spec.dynamic_width, names, next_position, out.width_argument);
        error != FormatStringError::none)
        return error;
    return resolve(spec.dynamic_precision, names, next_position, out.precision_argument);
}

// Reads `{}` or `{:?}` at `open`, the two placeholders most strings are made of, or either with a
// one-digit position (`{1}`, `{0:?}`), without the general reading; yields the offset of its '}',
// or npos when the placeholder is another. What it reads is what `read_placeholder` would.
constexpr std::size_t read_usual_placeholder(std::string_view s, std::size_t open,
                                             std::uint32_t& next_position, PlaceholderSpec& out) noexcept {
    const auto at = [&](std::size_t k, char c) { return open + k < s.size() && s[open + k] == c; };
    std::size_t k = 1;  // past the position, if any
    std::uint32_t position = next_position;
    if (open + 1 < s.size() && s[open + 1] >= '0' && s[open + 1] <= '9') {
        position = std::uint32_t(s[open + 1] - '0');
        k = 2;
    }
    const bool display = at(k, '}');
    if (!display && !(at(k, ':') && at(k + 1, '?') && at(k + 2, '}'))) return std::string_view::npos;
    out.offset = open;
    out.argument = position;
    next_position = position + 1;
    out.form = display ? Form::display : Form::debug;
    return display ? open + k : open + k + 2;
}

// Walks a format string once. `out` is told about each literal slice of `s` (`literal`; the
// second brace of `{{` and `}}` is left out), the end of each literal piece (`end_literal`) and
// each placeholder (`placeholder`, a `PlaceholderSpec`). Yields the first fault. A caller that has
// found the first brace already says where (`first_brace`), so that the text before it is not
// searched again.
template <class Visitor>
constexpr FormatFault walk_format(std::string_view s, Visitor& out,
                                  std::span<const std::string_view> names = {}, std::size_t first_brace = 0) {
    std::uint32_t next_position = 0;
    std::size_t run = 0;  // where the current literal slice begins
    bool in_literal = false;
    const auto flush = [&](std::size_t end) {
        if (end > run) out.literal(s.substr(run, end - run));
        in_literal = in_literal || end > run;
    };
    std::size_t i = first_brace;
    while ((i = next_brace(s, i)) < s.size()) {
        const char c = s[i];
        if (i + 1 < s.size() && s[i + 1] == c) {  // a doubled brace: keep the first
            flush(i + 1);
            i += 2;
            run = i;
            continue;
        }
        if (c == '}') return {FormatStringError::unmatched_close_brace, i};
        PlaceholderSpec spec;
        std::size_t close = read_usual_placeholder(s, i, next_position, spec);
        if (close == std::string_view::npos) {
            close = placeholder_end(s, i + 1);
            if (close == std::string_view::npos) {
                const std::string_view rest = s.substr(i + 1);
                const bool brace_fill = has_brace_fill(rest, std::min(find_char(rest, ':'), rest.size()));
                return {
                    brace_fill ? FormatStringError::fill_is_brace : FormatStringError::unmatched_open_brace,
                    i};
            }
            if (const auto error = read_placeholder(s, i, close, names, next_position, spec);
                error != FormatStringError::none)
                return {error, i};
        }
        flush(i);
        if (in_literal) out.end_literal();
        in_literal = false;
        out.placeholder(spec);
        i = close + 1;
        run = i;
    }
    flush(s.size());
    if (in_literal) out.end_literal();
    return {};
}

}  // namespace pexora::detail
