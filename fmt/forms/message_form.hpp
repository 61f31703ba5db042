#pragma once

// A prepared message is itself a value: its display form renders it as `write_fmt` does.

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

template <>
struct Display<Arguments> {
    static Result fmt(const Arguments& message, Formatter& f) { return f.write_fmt(message); }
};

// `message` followed by a line feed: what every `print_line` prints. It borrows `message`, so it
// lives in the full expression that made both, as in `print(line_message(format_args(...)))`.
[[nodiscard]] constexpr auto line_message(const Arguments& message) noexcept {
    using namespace pexora::literals;
    return format_args("{}\n"_fmt, message);
}

}  // namespace pexora
