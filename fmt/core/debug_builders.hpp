#pragma once

// The composite debug forms: tuple-like `Name(a, b)` and record-like `Name { x: a, y: b }`.
// Names and punctuation go to the sink through `write_str`, untouched by options; every field
// renders under the options of the whole value, so the placeholder's options reach it
// (`{:>4?}` of `MinMax(0, 14)` is `MinMax(   0,   14)`), each with a formatter of its own, so
// a field cannot change the options of the fields after it (see field_rendering.hpp).
//
// Under the alternate flag (`{:#?}`) both use the pretty layout: one field per line, each
// indented four spaces more than the line that opens the value and followed by ",", and the
// closing bracket on its own line. The fields then render with a formatter of the same options
// over an `IndentingSink`, so nested composites indent four more per level:
//
//   Point2D {            Deep(
//       x: 3.3,              Structure(
//       y: 7.2,                  7,
//   }                        ),
//                        )
//
// Without fields both write what the plain layout writes.

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "pexora/fmt/core/argument.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/formatting_options.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

// A named field of a record-like debug form.
struct NamedField {
    std::string_view name;
    Argument value;
};

// Binds a record field by reference in its debug form: `field("x", point.x)`.
template <Debuggable T>
[[nodiscard]] constexpr NamedField field(std::string_view name, const T& value) noexcept {
    return NamedField{name, Argument::new_debug(value)};
}

// Writes `name(f0, f1, ...)`. With one field and an empty name it writes `(f0,)`, so that a
// one-element tuple reads differently from a parenthesised value; the pretty layout ends every
// field in "," anyway, so there it is `(\n    f0,\n)`.
Result debug_tuple(Formatter& f, std::string_view name, std::span<const Argument> fields);

namespace detail {

// `(f0, f1, ...)` as `debug_tuple` writes it with an empty name, but `(f0)` for one field: the
// form of `std::tuple`, whose one-field text C++ programmers know without the comma.
Result debug_unnamed_tuple(Formatter& f, std::span<const Argument> fields);

}  // namespace detail

// Writes `name { n0: v0, n1: v1 }`, or just `name` without fields.
Result debug_struct(Formatter& f, std::string_view name, std::span<const NamedField> fields);

namespace detail {

// A field of a typed composite, as `render_field` renders a bound one: a formatter of its own
// over the composite's sink, under the composite's options.
template <Debuggable T>
Result render_typed_field(const T& value, TextSink& sink, const FormattingOptions& options) {
    Formatter own{sink, options};
    return Debug<T>::fmt(value, own);
}

}  // namespace detail

// The same with the fields' types known: the plain layout renders each field straight through
// its debug form, with the calls of the bound version; the pretty layout is the bound version.
template <Debuggable... Ts>
Result debug_tuple(Formatter& f, std::string_view name, const Ts&... fields) {
    if constexpr (sizeof...(Ts) > 0) {
        if (f.alternate()) {
            const Argument bound[] = {Argument::new_debug(fields)...};
            return debug_tuple(f, name, std::span<const Argument>{bound});
        }
    }
    if (!f.write_str(name) || !f.write_str("(")) return FormatError{};
    [[maybe_unused]] bool first = true;
    [[maybe_unused]] const auto field = [&](const auto& value) {
        const bool separated = std::exchange(first, false) || static_cast<bool>(f.write_str(", "));
        return separated && static_cast<bool>(detail::render_typed_field(value, f.buf(), f.options()));
    };
    // `&&` stops at the first failure, as the bound version's loop does.
    if (!(field(fields) && ...)) return FormatError{};
    // An empty name with one field marks it as a tuple: `(f0,)`.
    if (sizeof...(Ts) == 1 && name.empty() && !f.write_str(",")) return FormatError{};
    return f.write_str(")");
}

inline Result debug_struct(Formatter& f, std::string_view name, std::initializer_list<NamedField> fields) {
    return debug_struct(f, name, std::span<const NamedField>{fields.begin(), fields.size()});
}

}  // namespace pexora
