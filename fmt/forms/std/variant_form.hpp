#pragma once

// Forms of std::variant and std::monostate.
//
// A variant displays as its held alternative's display form, and debugs as `variant(...)`
// around the alternative's debug form (`variant(5)`, `variant("a")`), so a variant is told from
// the bare value in a debug dump. Each form exists when every alternative has it, and honours
// the options that every alternative's form honours: which alternative is held is known only
// when rendering, so an option that one of them would ignore is refused while compiling. The
// debug form adds `#`, the pretty layout of `debug_tuple`.
//
// A variant left valueless by an exception holds nothing to show: both forms yield
// `FormatError` without writing, as a null `const char*` does.
//
// std::monostate, the empty alternative, is `monostate` in both forms, padded as a text.

#include <variant>

#include "pexora/fmt/core/debug_builders.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

namespace detail {

// The options that every one of `Forms` honours.
template <class... Forms>
[[nodiscard]] constexpr OptionSet options_all_honour() noexcept {
    OptionSet common = every_option;
    ((common = common.outside(common.outside(honoured_options_of<Forms>()))), ...);
    return common;
}

}  // namespace detail

template <>
struct Display<std::monostate> {
    static constexpr OptionSet honoured_options{Option::padding};
    static Result fmt(std::monostate, Formatter& f) { return f.pad("monostate"); }
};

template <>
struct Debug<std::monostate> : Display<std::monostate> {};

template <Displayable... Ts>
struct Display<std::variant<Ts...>> {
    static constexpr OptionSet honoured_options = detail::options_all_honour<Display<Ts>...>();
    static Result fmt(const std::variant<Ts...>& value, Formatter& f) {
        if (value.valueless_by_exception()) return FormatError{};
        return std::visit([&f]<class T>(const T& held) { return Display<T>::fmt(held, f); }, value);
    }
};

template <Debuggable... Ts>
struct Debug<std::variant<Ts...>> {
    static constexpr OptionSet honoured_options =
        detail::options_all_honour<Debug<Ts>...>() | OptionSet{Option::alternate};
    static Result fmt(const std::variant<Ts...>& value, Formatter& f) {
        if (value.valueless_by_exception()) return FormatError{};
        return std::visit([&f](const auto& held) { return debug_tuple(f, "variant", held); }, value);
    }
};

}  // namespace pexora
