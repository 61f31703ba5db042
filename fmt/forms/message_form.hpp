#pragma once

// A prepared message is itself a value: its display form renders it as `write_fmt` does.

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

template <>
struct Display<Arguments> {
    static Result fmt(const Arguments& message, Formatter& f) { return f.write_fmt(message); }
};

}  // namespace pexora
