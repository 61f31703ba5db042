#pragma once

// Named arguments: `{name}` and `{name:spec}` refer to an argument given as
// `pexora::arg<"name">(value)` or `"name"_a = value`. The name is part of the argument's type, so
// that strings checked while compiling check names too, `_fmt` strings and plain literals alike.
// Named and positional arguments mix: a named argument also has its position in the list.

#include <array>
#include <string_view>

#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/named_positions.hpp"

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

// The compiled string `S` with the positions of the arguments `Ts` in place of their names.
template <FixedString S, class... Ts>
inline constexpr auto positional_string = [] {
    constexpr std::array<std::string_view, sizeof...(Ts)> names{ArgumentOf<Ts>::name...};
    constexpr std::size_t length = names_to_positions(S.view(), names, nullptr);
    char text[length + 1]{};
    (void)names_to_positions(S.view(), names, text);
    return FixedString<length + 1>{text};
}();

}  // namespace detail

// Binds `values`, some of them named, to a compiled format string that may refer to them by
// name: it is the message of the same string with positions for the names, over the values the
// names stand for, compiled and checked the same way.
template <FixedString S, class... Ts>
    requires(!detail::ArgumentOf<Ts>::name.empty() || ...)
[[nodiscard]] constexpr auto format_args(FormatString<S>, const Ts&... values) noexcept {
    return format_args(FormatString<detail::positional_string<S, Ts...>>{},
                       detail::ArgumentOf<Ts>::value(values)...);
}

}  // namespace pexora
