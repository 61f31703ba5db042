#pragma once

// The eighteen demo lines as a C programmer writes them with the printf family: one flat format
// per line. `emit_c_line<Line>(values, printf_like)` calls `printf_like(format, args...)`.
//
// "%g" writes 3.3, 7.2 and -7.2 as the demo needs; it is not a shortest form in general. C has no
// quoting of texts: the debug demo's texts need no escape, so "\"%.*s\"" writes the same bytes.

#include "bench/demo_lines.hpp"

namespace bench {

template <std::size_t Line, class PrintfLike>
int emit_c_line(const DemoValues& v, PrintfLike&& out) {
    using ll = long long;
    if constexpr (Line == 0) return out("Structure S[i32] => %d will print!\n", v.structure.value);
    if constexpr (Line == 1) return out("%s", "Compare structures:\n");
    if constexpr (Line == 2) return out("Display: (%lld, %lld)\n", ll(v.minmax.low), ll(v.minmax.high));
    if constexpr (Line == 3) return out("Debug: MinMax(%lld, %lld)\n", ll(v.minmax.low), ll(v.minmax.high));
    if constexpr (Line == 4) {
        return out("The big range is (%lld, %lld) and the small is (%lld, %lld)\n", ll(v.big_range.low),
                   ll(v.big_range.high), ll(v.small_range.low), ll(v.small_range.high));
    }
    if constexpr (Line == 5) return out("%s", "Compare points:\n");
    if constexpr (Line == 6) return out("Display: x: %g, y: %g\n", v.point.x, v.point.y);
    if constexpr (Line == 7) return out("Debug: Point2D { x: %g, y: %g }\n", v.point.x, v.point.y);
    if constexpr (Line == 8 || Line == 11) return out("%s", "Compare complex:\n");
    if constexpr (Line == 9 || Line == 12) {
        const display_demo::Complex& c = Line == 9 ? v.positive_complex : v.negative_complex;
        if (c.i < 0) return out("Display: %g | - %gi\n", c.r, -c.i);
        return out("Display: %g | + %gi\n", c.r, c.i);
    }
    if constexpr (Line == 10)
        return out("Debug: Complex { r: %g, i: %g }\n", v.positive_complex.r, v.positive_complex.i);
    if constexpr (Line == 13)
        return out("Debug: Complex { r: %g, i: %g }\n", v.negative_complex.r, v.negative_complex.i);
    if constexpr (Line == 14) return out("%d months in a year.\n", v.months_in_a_year);
    if constexpr (Line == 15) {
        return out("\"%.*s\" \"%.*s\" is the \"%.*s\" name.\n", int(v.last_name.size()), v.last_name.data(),
                   int(v.first_name.size()), v.first_name.data(), int(v.role.size()), v.role.data());
    }
    if constexpr (Line == 16) return out("Now Structure(%d) will print!\n", v.debug_structure.value);
    if constexpr (Line == 17) return out("Now Deep(Structure(%d)) will print!\n", v.deep.structure.value);
}

}  // namespace bench
