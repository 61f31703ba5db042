#pragma once

// The options part of a placeholder, what follows its ':', read while compiling:
//
//   spec  = [[fill]align][sign]["#"]["0"][width]["." precision][type]
//   fill  = any Unicode scalar value but '{' and '}'     align = "<" | ">" | "^"
//   sign  = "+" | "-" | " "                              width, precision = count
//   count = decimal, at most 65535 | "{" [position] "}" (taken from an integer argument)
//   type  = nothing (display) | "?" (debug) | "x?" | "X?" (debug, integers in hexadecimal)
//         | "d" (an integer in decimal) | "s" (a text or bool as itself)
//         | "x" | "X" | "o" | "b" | "B" (an integer in base 16, 8 or 2) | "c" (an integer as a
//         character) | "p" (a pointer) | "e" | "E" (scientific notation) | "f" | "F" (fixed
//         notation) | "g" | "G" (general notation) | "a" | "A" (hexadecimal floating point)
//
// Every part lands in `FormattingOptions`; the type picks the form. Reading stops at the first
// mistake, which is reported as a `FormatStringError` for `format_args` to turn into a message.
// An `L` (locale-specific form) before the type is such a mistake: every form here writes the
// same text whatever the locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pexora/fmt/core/formatting_options.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora::detail {

enum class FormatStringError : std::uint8_t {
    none,
    unmatched_open_brace,
    unmatched_close_brace,
    invalid_position,
    unknown_type,
    fill_without_alignment,
    fill_is_brace,
    fill_not_utf8,
    count_too_large,
    missing_precision,
    locale_specific,
    invalid_dynamic_count,
    unknown_name,
    incomplete_conversion,
    brace_in_conversions,
    options_for_range_elements,
};

// The form a placeholder renders its argument in; each is one trait template of forms.hpp.
enum class Form : std::uint8_t {
    display,
    debug,
    lower_hex,
    upper_hex,
    octal,
    binary,
    upper_binary,
    character,
    pointer,
    exponent,
    upper_exponent,
    decimal,
    text,
    fixed,
    upper_fixed,
    general,
    upper_general,
    hex_float,
    upper_hex_float,
    unbracketed,
    chrono,
};

inline constexpr std::size_t form_count = std::size_t(Form::chrono) + 1;

// The type letter of each presentation form (the display and debug forms have none).
struct TypeLetter {
    char letter;
    Form form;
};

inline constexpr TypeLetter type_letters[] = {
    {'x', Form::lower_hex},
    {'X', Form::upper_hex},
    {'o', Form::octal},
    {'b', Form::binary},
    {'B', Form::upper_binary},
    {'c', Form::character},
    {'p', Form::pointer},
    {'e', Form::exponent},
    {'E', Form::upper_exponent},
    {'d', Form::decimal},
    {'s', Form::text},
    {'f', Form::fixed},
    {'F', Form::upper_fixed},
    {'g', Form::general},
    {'G', Form::upper_general},
    {'a', Form::hex_float},
    {'A', Form::upper_hex_float},
    {'n', Form::unbracketed},
};

// A width or precision taken from an argument: `{}` takes the next position, `{N}` position N.
struct DynamicCount {
    enum class Kind : std::uint8_t { none, next, stated, named };
    Kind kind = Kind::none;
    std::uint32_t position = 0;
    std::string_view name{};  // of a named argument (`{:{width}}`)

    [[nodiscard]] constexpr bool present() const noexcept { return kind != Kind::none; }
};

// What one placeholder asks for. A dynamic width or precision is also marked present in `options`
// (with the value 0 until the argument's value is known), so that the check of honoured options
// sees it asked for.
struct ParsedSpec {
    FormatStringError error = FormatStringError::none;
    Form form = Form::display;
    FormattingOptions options{};
    DynamicCount dynamic_width{};
    DynamicCount dynamic_precision{};
    std::string_view conversions{};  // `%...` of the chrono form, from its first '%' to the end
};

// The largest width or precision: both are stored in 16 bits.
inline constexpr std::uint32_t max_count = 0xFFFF;

[[nodiscard]] constexpr std::optional<Alignment> alignment_of(char c) noexcept {
    switch (c) {
        case '<': return Alignment::left;
        case '>': return Alignment::right;
        case '^': return Alignment::center;
        default: return std::nullopt;
    }
}

// A cursor over a format spec; each reading step takes its part when it is there.
struct SpecReader {
    std::string_view text;
    std::size_t at = 0;
    ParsedSpec result{};

    [[nodiscard]] constexpr bool failed() const noexcept { return result.error != FormatStringError::none; }
    [[nodiscard]] constexpr char peek(std::size_t ahead = 0) const noexcept {
        return at + ahead < text.size() ? text[at + ahead] : '\0';
    }
    constexpr bool take(char c) noexcept {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    constexpr void fail(FormatStringError error) noexcept {
        if (!failed()) result.error = error;
    }
};

// `[[fill]align]`. A fill is the one part that may be outside ASCII, so only here is UTF-8 read.
constexpr void read_fill_and_align(SpecReader& r) {
    if (r.at >= r.text.size()) return;
    const Utf8Scalar fill = decode_utf8_strict(r.text.substr(r.at));
    if (fill.length == 0) return r.fail(FormatStringError::fill_not_utf8);
    if (const auto align = alignment_of(r.peek(fill.length))) {
        if (fill.value == U'{' || fill.value == U'}') return r.fail(FormatStringError::fill_is_brace);
        r.result.options = r.result.options.with_fill(fill.value).with_align(*align);
        r.at += fill.length + 1;
    } else if (const auto align_only = alignment_of(r.peek())) {
        r.result.options = r.result.options.with_align(*align_only);
        ++r.at;
    }
}

// `[sign]["#"]["0"]`.
constexpr void read_flags(SpecReader& r) noexcept {
    if (r.take('+')) {
        r.result.options = r.result.options.with_sign_plus();
    } else if (r.take(' ')) {
        r.result.options = r.result.options.with_sign_space();
    } else {
        (void)r.take('-');
    }
    if (r.take('#')) r.result.options = r.result.options.with_alternate();
    if (r.take('0')) r.result.options = r.result.options.with_sign_aware_zero_pad();
}

// A decimal count of at most `max_count`, if digits are there.
constexpr std::optional<std::uint16_t> read_count(SpecReader& r) noexcept {
    if (r.peek() < '0' || r.peek() > '9') return std::nullopt;
    std::uint32_t count = 0;
    while (r.peek() >= '0' && r.peek() <= '9') {
        count = count * 10 + std::uint32_t(r.peek() - '0');
        ++r.at;
        if (count > max_count) {
            r.fail(FormatStringError::count_too_large);
            return std::nullopt;
        }
    }
    return std::uint16_t(count);
}

// The largest position a placeholder, or a dynamic width or precision, may state.
inline constexpr std::uint32_t max_position = 0xFFFF;

[[nodiscard]] constexpr bool is_name_start(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
[[nodiscard]] constexpr bool is_name_char(char c) noexcept {
    return is_name_start(c) || (c >= '0' && c <= '9');
}

// `{` [position | name] `}` in the place of a count: the count is an argument's value.
constexpr std::optional<DynamicCount> read_dynamic_count(SpecReader& r) noexcept {
    if (!r.take('{')) return std::nullopt;
    DynamicCount count{DynamicCount::Kind::next, 0};
    if (is_name_start(r.peek())) {
        const std::size_t begin = r.at;
        while (is_name_char(r.peek()))
            ++r.at;
        count = DynamicCount{DynamicCount::Kind::named, 0, r.text.substr(begin, r.at - begin)};
    }
    // A stated position has no leading zero, as a placeholder's has none.
    const bool leading_zero = r.peek() == '0' && r.peek(1) >= '0' && r.peek(1) <= '9';
    while (r.peek() >= '0' && r.peek() <= '9') {
        count.kind = DynamicCount::Kind::stated;
        count.position = count.position * 10 + std::uint32_t(r.peek() - '0');
        ++r.at;
        if (count.position > max_position) break;
    }
    if (leading_zero || count.position > max_position || !r.take('}')) {
        r.fail(FormatStringError::invalid_dynamic_count);
        return std::nullopt;
    }
    return count;
}

// `[width]["." precision]`.
constexpr void read_width_and_precision(SpecReader& r) noexcept {
    if (const auto width = read_count(r)) {
        r.result.options = r.result.options.with_width(*width);
    } else if (const auto dynamic = read_dynamic_count(r)) {
        r.result.options = r.result.options.with_width(0);
        r.result.dynamic_width = *dynamic;
    }
    if (r.failed() || !r.take('.')) return;
    if (const auto precision = read_count(r)) {
        r.result.options = r.result.options.with_precision(*precision);
    } else if (const auto dynamic = read_dynamic_count(r)) {
        r.result.options = r.result.options.with_precision(0);
        r.result.dynamic_precision = *dynamic;
    } else if (!r.failed()) {
        r.fail(FormatStringError::missing_precision);
    }
}

// The presentation form of a one-letter type, if `type` is one.
[[nodiscard]] constexpr std::optional<Form> presentation_form(std::string_view type) noexcept {
    if (type.size() != 1) return std::nullopt;
    for (const TypeLetter& t : type_letters) {
        if (t.letter == type[0]) return t.form;
    }
    return std::nullopt;
}

// What is wrong with `conversions`: a '%' with no character after it (`%%` being one
// conversion), or a brace, which a placeholder's text cannot hold (`{:%H{}}` would read as a
// count from an argument); `none` when nothing is.
[[nodiscard]] constexpr FormatStringError conversions_error(std::string_view conversions) noexcept {
    // A plain loop: string_view's searches do not stay constant expressions under GCC's
    // undefined-behaviour sanitizer.
    for (const char c : conversions) {
        if (c == '{' || c == '}') return FormatStringError::brace_in_conversions;
    }
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        if (conversions[i] == '%' && ++i == conversions.size())
            return FormatStringError::incomplete_conversion;
    }
    return FormatStringError::none;
}

// `[type]`: what is left must be one of the types, whole, or conversions.
constexpr void read_type(SpecReader& r) noexcept {
    const std::string_view type = r.text.substr(r.at);
    auto& options = r.result.options;
    if (type.empty()) return;
    if (type[0] == '%') {
        if (const auto error = conversions_error(type); error != FormatStringError::none)
            return r.fail(error);
        r.result.form = Form::chrono;
        r.result.conversions = type;
        return;
    }
    if (type[0] == 'L') return r.fail(FormatStringError::locale_specific);
    if (const auto form = presentation_form(type)) {
        r.result.form = *form;
        return;
    }
    if (type == "?" || type == "x?" || type == "X?") r.result.form = Form::debug;
    if (type == "x?") options = options.with_debug_lower_hex();
    if (type == "X?") options = options.with_debug_upper_hex();
    if (r.result.form != Form::debug) r.fail(FormatStringError::unknown_type);
}

constexpr ParsedSpec read_spec(std::string_view spec) {
    SpecReader r{spec};
    read_fill_and_align(r);
    if (!r.failed()) read_flags(r);
    if (!r.failed()) read_width_and_precision(r);
    if (!r.failed()) read_type(r);
    return r.result;
}

// Whether `c` can begin some part of a spec other than a fill.
[[nodiscard]] constexpr bool begins_a_part(char32_t c) noexcept {
    constexpr std::string_view starts = "<>^+- #0123456789.{?xXobBcpeEdsfFgGaALn%";
    for (const char s : starts) {
        if (c == char32_t(s)) return true;
    }
    return false;
}

// Whether options that do not read give each element of a range options of their own, as C++23's
// ranges take them after a second colon (`{::02x}`, `{:n:x}`): not a ':' fill that lacks its
// alignment. Here `join` takes the elements' options.
[[nodiscard]] constexpr bool gives_range_elements_options(std::string_view spec) noexcept {
    return spec.starts_with(':') || spec.starts_with("n:");
}

// Reads a spec. A spec that fails as a whole but reads well once its first character is dropped,
// where that character begins no part of a spec (`*5`, `é?`), most likely has a fill whose
// alignment was forgotten, and is reported so; other failures (`+-`, `0#`) are parts out of
// order or unknown, reported as an unknown type.
constexpr ParsedSpec parse_spec(std::string_view spec) {
    const ParsedSpec parsed = read_spec(spec);
    if (parsed.error != FormatStringError::unknown_type) return parsed;
    if (gives_range_elements_options(spec)) return ParsedSpec{FormatStringError::options_for_range_elements};
    const Utf8Scalar first = decode_utf8_strict(spec);
    if (begins_a_part(first.value)) return parsed;
    const std::string_view rest = spec.substr(first.length);
    if (first.length == 0 || rest.empty() || read_spec(rest).error != FormatStringError::none) return parsed;
    return ParsedSpec{FormatStringError::fill_without_alignment};
}

// Whether a '{' inside a placeholder is the fill of a spec (`{:{<5}`), which is not allowed,
// rather than a stray brace. `inside` is the placeholder's text between its braces.
[[nodiscard]] constexpr bool has_brace_fill(std::string_view inside, std::size_t colon) noexcept {
    return colon + 2 < inside.size() && inside[colon + 1] == '{' && alignment_of(inside[colon + 2]);
}

}  // namespace pexora::detail
