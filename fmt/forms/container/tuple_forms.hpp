#pragma once

// Debug forms of std::pair and std::tuple: the fields between parentheses with no name,
// through `debug_tuple`: (1, "a"). A `std::tuple` of one field is (1), without the comma that
// `debug_tuple` puts after the one field of an unnamed tuple; the empty tuple is (). No display
// form.

#include <array>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "pexora/fmt/core/debug_builders.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

template <class A, class B>
    requires Debuggable<std::remove_cvref_t<A>> && Debuggable<std::remove_cvref_t<B>>
struct Debug<std::pair<A, B>> {
    static Result fmt(const std::pair<A, B>& pair, Formatter& f) {
        return debug_tuple(f, "", pair.first, pair.second);
    }
};

template <class... Ts>
    requires(Debuggable<std::remove_cvref_t<Ts>> && ...)
struct Debug<std::tuple<Ts...>> {
    static Result fmt(const std::tuple<Ts...>& tuple, Formatter& f) {
        return std::apply(
            [&](const auto&... fields) {
                const std::array<Argument, sizeof...(Ts)> bound{Argument::new_debug(fields)...};
                return detail::debug_unnamed_tuple(f, bound);
            },
            tuple);
    }
};

}  // namespace pexora
