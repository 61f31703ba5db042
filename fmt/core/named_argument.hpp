#pragma once

// Named arguments: `{name}` and `{name:spec}` refer to an argument given as
// `pexora::arg<"name">(value)` or `"name"_a = value`. The name is part of the argument's type, so
// that strings checked while compiling check names too. Named and positional arguments mix: a
// named argument also has its position in the list.

#include "pexora/fmt/core/format_string.hpp"

namespace pexora {

template <FixedString Name, class T>
struct NamedArgument {
    const T& value;

    static constexpr std::string_view name() noexcept { return Name.view(); }
};

template <FixedString Name, class T>
[[nodiscard]] constexpr NamedArgument<Name, T> arg(const T& value) noexcept {
    return {value};
}

// What `"name"_a` makes: `"name"_a = value` is `arg<"name">(value)`.
template <FixedString Name>
struct ArgumentName {
    template <class T>
    constexpr NamedArgument<Name, T> operator=(const T& value) const noexcept {
        return {value};
    }
};

namespace literals {

template <FixedString Name>
constexpr ArgumentName<Name> operator""_a() noexcept {
    return {};
}

}  // namespace literals

namespace detail {

// The value a format argument stands for, and its name (empty for a positional argument).
template <class T>
struct ArgumentOf {
    using type = T;
    static constexpr std::string_view name = {};
    static constexpr const T& value(const T& v) noexcept { return v; }
};
template <FixedString Name, class T>
struct ArgumentOf<NamedArgument<Name, T>> {
    using type = T;
    static constexpr std::string_view name = Name.view();
    static constexpr const T& value(const NamedArgument<Name, T>& v) noexcept { return v.value; }
};

}  // namespace detail

}  // namespace pexora
