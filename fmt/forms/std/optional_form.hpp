#pragma once

// The debug form of std::optional: `optional(5)` when it holds a value, `none` when it does
// not. There is no display form: an empty optional has no user-facing text that could not be
// mistaken for a value, so a program shows the value itself (`*opt`) once it has checked it.
//
// The held value renders through `debug_tuple` with the formatter of the whole optional, so the
// placeholder's options reach it as they reach any composite's fields (`{:>3?}` of
// `optional(5)` is `optional(  5)`) and `#` gives the pretty layout. `none` is written as it is.

#include <optional>

#include "pexora/fmt/core/debug_builders.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

template <Debuggable T>
struct Debug<std::optional<T>> {
    static constexpr OptionSet honoured_options =
        detail::honoured_options_of<Debug<T>>() | OptionSet{Option::alternate};
    static Result fmt(const std::optional<T>& value, Formatter& f) {
        if (!value.has_value()) return f.write_str("none");
        return debug_tuple(f, "optional", *value);
    }
};

}  // namespace pexora
