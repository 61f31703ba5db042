#pragma once

// Display and debug forms of `bool`: "true" or "false", padded as a text (left-aligned by
// default). With no width, one `write_str` of the word. `s` (the form `Text`) is the display
// form.

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

template <>
struct Display<bool> {
    static constexpr OptionSet honoured_options{Option::padding};
    static Result fmt(const bool& value, Formatter& f) { return f.pad(value ? "true" : "false"); }
};

template <>
struct Debug<bool> {
    static constexpr OptionSet honoured_options{Option::padding};
    static Result fmt(const bool& value, Formatter& f) { return Display<bool>::fmt(value, f); }
};

template <>
struct Text<bool> : Display<bool> {};

}  // namespace pexora
