#pragma once

// The debug demo's value types: a one-field tuple-like wrapper of a signed 32-bit integer, and
// one that wraps it again. Each has a debug form and no display form.

#include <cstdint>

#include "pexora/fmt/fmt.hpp"

namespace debug_demo {

struct Structure {
    std::int32_t value;
};

struct Deep {
    Structure structure;
};

}  // namespace debug_demo

// Structure(3)
template <>
struct pexora::Debug<debug_demo::Structure> {
    static Result fmt(const debug_demo::Structure& s, Formatter& f) {
        return debug_tuple(f, "Structure", s.value);
    }
};

// Deep(Structure(7)): the inner value renders through the same formatter.
template <>
struct pexora::Debug<debug_demo::Deep> {
    static Result fmt(const debug_demo::Deep& d, Formatter& f) { return debug_tuple(f, "Deep", d.structure); }
};
