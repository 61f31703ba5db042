#pragma once

// The composite debug forms: tuple-like `Name(a, b)` and record-like `Name { x: a, y: b }`.
// Names and punctuation go to the sink through `write_str`, untouched by options; every field
// renders with the very formatter of the whole value, so the placeholder's options reach it.

#include <initializer_list>
#include <span>
#include <string_view>

#include "fmt/core/argument.hpp"
#include "fmt/core/formatter.hpp"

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
// one-element tuple reads differently from a parenthesised value.
Result debug_tuple(Formatter& f, std::string_view name, std::span<const Argument> fields);

// Writes `name { n0: v0, n1: v1 }`, or just `name` without fields.
Result debug_struct(Formatter& f, std::string_view name, std::span<const NamedField> fields);

template <Debuggable... Ts>
Result debug_tuple(Formatter& f, std::string_view name, const Ts&... fields) {
    const Argument bound[] = {Argument::new_debug(fields)...};
    return debug_tuple(f, name, std::span<const Argument>{bound});
}

inline Result debug_struct(Formatter& f, std::string_view name,
                           std::initializer_list<NamedField> fields) {
    return debug_struct(f, name, std::span<const NamedField>{fields.begin(), fields.size()});
}

}  // namespace pexora
