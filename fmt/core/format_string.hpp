#pragma once

// Format strings checked and compiled while compiling. `"{} and {1:?}"_fmt` becomes exactly the
// constant template that could be written by hand with `Piece`s: literal pieces whole (doubled
// braces already undone), placeholders that all take the next position, and an argument list
// put in placeholder order. Nothing is parsed at run time.
//
// Syntax: `{}` the next argument in its display form, `{:?}` in its debug form, `{N}` and
// `{N:?}` argument N (from 0), `{{` and `}}` literal braces.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "fmt/core/argument.hpp"
#include "fmt/core/arguments.hpp"
#include "fmt/core/formatting_options.hpp"

namespace pexora {

// A string literal usable as a template argument.
template <std::size_t N>
struct FixedString {
    char chars[N]{};
    constexpr FixedString(const char (&text)[N]) noexcept { std::copy_n(text, N, chars); }
    [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars, N - 1}; }
};

// The type of a compiled format string; it carries the text in its type and nothing at run time.
template <FixedString S>
struct FormatString {};

namespace literals {

template <FixedString S>
constexpr FormatString<S> operator""_fmt() noexcept {
    return {};
}

}  // namespace literals

namespace detail {

enum class FormatStringError : std::uint8_t {
    none,
    unmatched_open_brace,
    unmatched_close_brace,
    invalid_position,
    unsupported_spec,
};

enum class Form : std::uint8_t { display, debug };

struct PlaceholderSpec {
    std::uint32_t argument = 0;
    Form form = Form::display;
    FormattingOptions options{};
};

// What follows the ':' of a placeholder, up to its '}'. Only the debug marker is known so far.
struct ParsedSpec {
    FormatStringError error = FormatStringError::none;
    Form form = Form::display;
    FormattingOptions options{};
};

constexpr ParsedSpec parse_spec(std::string_view spec) noexcept {
    if (spec.empty()) return {};
    if (spec == "?") return {FormatStringError::none, Form::debug, {}};
    return {FormatStringError::unsupported_spec, Form::display, {}};
}

// The largest position a placeholder may state.
inline constexpr std::uint32_t max_position = 0xFFFF;

// The first position of `c` in `s` from `from` on, or npos. (std::string_view::find is not a
// constant expression under GCC 12's undefined-behaviour sanitizer when `s` lies in a template
// parameter object, so the walk uses this loop instead.)
constexpr std::size_t find_char(std::string_view s, char c, std::size_t from = 0) noexcept {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == c) return i;
    }
    return std::string_view::npos;
}

// Walks a format string once, telling `out` about each literal byte, the end of each literal
// piece and each placeholder (with its position already resolved). Yields the first error.
template <class Visitor>
constexpr FormatStringError walk_format(std::string_view s, Visitor& out) {
    std::uint32_t next_position = 0;
    std::size_t i = 0;
    bool in_literal = false;
    auto end_literal = [&] {
        if (in_literal) out.end_literal();
        in_literal = false;
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '}') {
            if (i + 1 >= s.size() || s[i + 1] != '}') return FormatStringError::unmatched_close_brace;
            out.literal_byte('}');
            in_literal = true;
            i += 2;
            continue;
        }
        if (c != '{') {
            out.literal_byte(c);
            in_literal = true;
            ++i;
            continue;
        }
        if (i + 1 < s.size() && s[i + 1] == '{') {
            out.literal_byte('{');
            in_literal = true;
            i += 2;
            continue;
        }
        const std::size_t close = find_char(s, '}', i + 1);
        if (close == std::string_view::npos) return FormatStringError::unmatched_open_brace;
        const std::string_view inside = s.substr(i + 1, close - i - 1);
        if (find_char(inside, '{') != std::string_view::npos) return FormatStringError::unmatched_open_brace;

        const std::size_t colon = std::min(find_char(inside, ':'), inside.size());
        const std::string_view position_text = inside.substr(0, colon);
        std::uint32_t position = next_position;
        if (!position_text.empty()) {
            position = 0;
            for (const char digit : position_text) {
                if (digit < '0' || digit > '9') return FormatStringError::invalid_position;
                position = position * 10 + std::uint32_t(digit - '0');
                if (position > max_position) return FormatStringError::invalid_position;
            }
        }
        const ParsedSpec spec = parse_spec(colon < inside.size() ? inside.substr(colon + 1) : "");
        if (spec.error != FormatStringError::none) return spec.error;

        end_literal();
        out.placeholder(PlaceholderSpec{position, spec.form, spec.options});
        next_position = position + 1;
        i = close + 1;
    }
    end_literal();
    return FormatStringError::none;
}

// The sizes a compiled format string needs, and its first error.
struct FormatShape {
    FormatStringError error = FormatStringError::none;
    std::size_t literal_bytes = 0;
    std::size_t pieces = 0;
    std::size_t placeholders = 0;
    std::uint32_t largest_position = 0;
};

constexpr FormatShape measure_format(std::string_view s) {
    struct Counter {
        FormatShape shape;
        constexpr void literal_byte(char) { ++shape.literal_bytes; }
        constexpr void end_literal() { ++shape.pieces; }
        constexpr void placeholder(const PlaceholderSpec& p) {
            ++shape.pieces;
            ++shape.placeholders;
            shape.largest_position = std::max(shape.largest_position, p.argument);
        }
    } counter;
    counter.shape.error = walk_format(s, counter);
    return counter.shape;
}

template <FixedString S>
inline constexpr FormatShape format_shape = measure_format(S.view());

// All literal text of the format string, braces undone, one piece after another.
template <FixedString S>
inline constexpr auto literal_storage = [] {
    struct Collector {
        std::array<char, format_shape<S>.literal_bytes + 1> text{};
        std::size_t length = 0;
        constexpr void literal_byte(char c) { text[length++] = c; }
        constexpr void end_literal() {}
        constexpr void placeholder(const PlaceholderSpec&) {}
    } collector;
    (void)walk_format(S.view(), collector);
    return collector.text;
}();

template <FixedString S>
inline constexpr auto placeholder_specs = [] {
    struct Collector {
        std::array<PlaceholderSpec, format_shape<S>.placeholders> specs{};
        std::size_t count = 0;
        constexpr void literal_byte(char) {}
        constexpr void end_literal() {}
        constexpr void placeholder(const PlaceholderSpec& p) { specs[count++] = p; }
    } collector;
    (void)walk_format(S.view(), collector);
    return collector.specs;
}();

// The template itself: literal pieces are slices of `literal_storage<S>`, and every
// placeholder takes the next position because the argument list is bound in placeholder order.
template <FixedString S>
inline constexpr auto template_pieces = [] {
    struct Collector {
        std::array<Piece, format_shape<S>.pieces> pieces{};
        std::size_t count = 0;
        std::size_t literal_begin = 0;
        std::size_t literal_end = 0;
        constexpr void literal_byte(char) { ++literal_end; }
        constexpr void end_literal() {
            const char* text = literal_storage<S>.data() + literal_begin;
            pieces[count++] = Piece::literal(std::string_view{text, literal_end - literal_begin});
            literal_begin = literal_end;
        }
        constexpr void placeholder(const PlaceholderSpec& p) {
            pieces[count++] = Piece::placeholder(p.options);
        }
    } collector;
    (void)walk_format(S.view(), collector);
    return collector.pieces;
}();

template <FixedString S, std::size_t ArgumentCount>
constexpr bool every_argument_used() {
    std::array<bool, ArgumentCount + 1> used{};
    for (const auto& spec : placeholder_specs<S>) {
        if (spec.argument < ArgumentCount) used[spec.argument] = true;
    }
    return std::all_of(used.begin(), used.begin() + ArgumentCount, [](bool u) { return u; });
}

template <FixedString S, class... Ts>
constexpr bool every_form_offered() {
    constexpr std::array<bool, sizeof...(Ts) + 1> has_display{Displayable<Ts>...};
    constexpr std::array<bool, sizeof...(Ts) + 1> has_debug{Debuggable<Ts>...};
    for (const auto& spec : placeholder_specs<S>) {
        if (spec.argument >= sizeof...(Ts)) continue;
        const bool offered = spec.form == Form::display ? has_display[spec.argument] : has_debug[spec.argument];
        if (!offered) return false;
    }
    return true;
}

template <Form F, class T>
constexpr Argument bind_argument(const T& value) noexcept {
    if constexpr (F == Form::display) {
        return Argument::new_display(value);
    } else {
        return Argument::new_debug(value);
    }
}

template <FixedString S, class Values, std::size_t... I>
constexpr auto bind_in_placeholder_order(const Values& values, std::index_sequence<I...>) noexcept {
    constexpr auto& specs = placeholder_specs<S>;
    return std::array<Argument, sizeof...(I)>{
        bind_argument<specs[I].form>(std::get<specs[I].argument>(values))...};
}

}  // namespace detail

// A message compiled from a format string, holding its bound argument list. It borrows the
// values it was made from: use it within the full expression that made it, as in
// `print(format_args("{}\n"_fmt, x))` or `write(sink, format_args(...))`.
template <FixedString S, std::size_t N>
class BoundMessage {
public:
    constexpr explicit BoundMessage(const std::array<Argument, N>& args) noexcept : args_{args} {}

    [[nodiscard]] constexpr Arguments message() const noexcept {
        return Arguments::new_(detail::template_pieces<S>, args_);
    }
    constexpr operator Arguments() const noexcept { return message(); }

private:
    std::array<Argument, N> args_;
};

// Binds `values` to the compiled format string. Every mistake is a compile error that says which.
template <FixedString S, class... Ts>
[[nodiscard]] constexpr auto format_args(FormatString<S>, const Ts&... values) noexcept {
    using detail::FormatStringError;
    constexpr detail::FormatShape shape = detail::format_shape<S>;
    static_assert(shape.error != FormatStringError::unmatched_open_brace,
                  "format string: '{' has no matching '}' (write '{{' for a literal brace)");
    static_assert(shape.error != FormatStringError::unmatched_close_brace,
                  "format string: '}' has no matching '{' (write '}}' for a literal brace)");
    static_assert(shape.error != FormatStringError::invalid_position,
                  "format string: a position must be a decimal number up to 65535");
    static_assert(shape.error != FormatStringError::unsupported_spec,
                  "format string: only '{}' and '{:?}' are supported here; options such as "
                  "width, fill or precision are not");
    if constexpr (shape.error == FormatStringError::none) {
        constexpr bool positions_exist = shape.placeholders == 0 || shape.largest_position < sizeof...(Ts);
        constexpr bool arguments_used = detail::every_argument_used<S, sizeof...(Ts)>();
        constexpr bool forms_offered = detail::every_form_offered<S, Ts...>();
        static_assert(positions_exist, "format string: a placeholder refers to a position with no argument");
        static_assert(arguments_used, "format string: an argument is not used by any placeholder");
        static_assert(forms_offered,
                      "format string: an argument's type does not offer the form its placeholder "
                      "asks for (specialise pexora::Display or pexora::Debug for it)");
        if constexpr (positions_exist && arguments_used && forms_offered) {
            return BoundMessage<S, shape.placeholders>{detail::bind_in_placeholder_order<S>(
                std::tie(values...), std::make_index_sequence<shape.placeholders>{})};
        }
    }
}

}  // namespace pexora
