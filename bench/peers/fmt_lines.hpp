/*
 * Gives {fmt} the means to write the demo lines. A line number picks one compiled format string
 * and its values at compile time, and the caller's emit decides where the text goes. For a demo
 * type {fmt} then turns to the formatter specialised here, whose inherited parse has noted which
 * form was asked for and whose format writes it through the context's output iterator. The
 * specialisations stand above emit_fmt_line because they must be declared before a use would
 * instantiate the general template.
 */
#pragma once

// The eighteen demo lines with {fmt}: the demo types get formatters that write what their
// display form ("{}") and debug form ("{:?}") write, and `emit_fmt_line<Line>(values, emit)`
// calls `emit(FMT_COMPILE(format), args...)` with the line's own format string.

#include <fmt/compile.h>
#include <fmt/format.h>

#include "bench/demo_lines.hpp"

namespace bench {

// A format spec of nothing (the display form) or "?" (the debug form).
struct FormChoice {
    // Stays false for "{}", where no "?" is there to be read.
    bool debug = false;

    template <class ParseContext>
    constexpr auto parse(ParseContext& ctx) {
        auto it = ctx.begin();
        // For "{:?}" the iterator moves past "?" and is returned at "}", where {fmt} expects a
        // parser to stop. Another character is not consumed, so {fmt} rejects the format string.
        if (it != ctx.end() && *it == '?') {
            debug = true;
            ++it;
        }
        return it;
    }
};

}  // namespace bench

template <>
struct fmt::formatter<bench::display_demo::Structure> : bench::FormChoice {
    template <class FormatContext>
    auto format(const bench::display_demo::Structure& s, FormatContext& ctx) const {
        // The form is not consulted: both give the same text, such as "S[i32] => 7".
        return fmt::format_to(ctx.out(), FMT_COMPILE("S[i32] => {}"), s.value);
    }
};

template <>
struct fmt::formatter<bench::display_demo::MinMax> : bench::FormChoice {
    template <class FormatContext>
    auto format(const bench::display_demo::MinMax& m, FormatContext& ctx) const {
        if (debug) return fmt::format_to(ctx.out(), FMT_COMPILE("MinMax({}, {})"), m.low, m.high);
        return fmt::format_to(ctx.out(), FMT_COMPILE("({}, {})"), m.low, m.high);
    }
};

template <>
struct fmt::formatter<bench::display_demo::Point2D> : bench::FormChoice {
    template <class FormatContext>
    auto format(const bench::display_demo::Point2D& p, FormatContext& ctx) const {
        // Doubled braces stand for literal ones, so 3.3 and 7.2 give "Point2D { x: 3.3, y: 7.2 }".
        if (debug) return fmt::format_to(ctx.out(), FMT_COMPILE("Point2D {{ x: {}, y: {} }}"), p.x, p.y);
        return fmt::format_to(ctx.out(), FMT_COMPILE("x: {}, y: {}"), p.x, p.y);
    }
};

template <>
struct fmt::formatter<bench::display_demo::Complex> : bench::FormChoice {
    template <class FormatContext>
    auto format(const bench::display_demo::Complex& c, FormatContext& ctx) const {
        if (debug) return fmt::format_to(ctx.out(), FMT_COMPILE("Complex {{ r: {}, i: {} }}"), c.r, c.i);
        // The minus is part of the literal text, so the value is negated to keep a second one out:
        // r 3.3 and i -7.2 give "3.3 | - 7.2i". The debug form above prints i with its own sign.
        if (c.i < 0) return fmt::format_to(ctx.out(), FMT_COMPILE("{} | - {}i"), c.r, -c.i);
        return fmt::format_to(ctx.out(), FMT_COMPILE("{} | + {}i"), c.r, c.i);
    }
};

template <>
struct fmt::formatter<debug_demo::Structure> : bench::FormChoice {
    template <class FormatContext>
    auto format(const debug_demo::Structure& s, FormatContext& ctx) const {
        return fmt::format_to(ctx.out(), FMT_COMPILE("Structure({})"), s.value);
    }
};

template <>
struct fmt::formatter<debug_demo::Deep> : bench::FormChoice {
    template <class FormatContext>
    auto format(const debug_demo::Deep& d, FormatContext& ctx) const {
        // The "?" is passed on by hand, since a nested value does not inherit the outer form. With
        // 7 inside, the result is "Deep(Structure(7))".
        return fmt::format_to(ctx.out(), FMT_COMPILE("Deep({:?})"), d.structure);
    }
};

namespace bench {

// One branch survives per Line, so the return type follows what emit returns: an end pointer when
// it formats into a buffer, nothing when it prints. A Line above 17 matches no branch and emits
// nothing.
template <std::size_t Line, class Emit>
auto emit_fmt_line(const DemoValues& v, Emit&& emit) {
    if constexpr (Line == 0) return emit(FMT_COMPILE("Structure {} will print!\n"), v.structure);
    if constexpr (Line == 1) return emit(FMT_COMPILE("Compare structures:\n"));
    if constexpr (Line == 2) return emit(FMT_COMPILE("Display: {}\n"), v.minmax);
    if constexpr (Line == 3) return emit(FMT_COMPILE("Debug: {:?}\n"), v.minmax);
    if constexpr (Line == 4) {
        return emit(FMT_COMPILE("The big range is {} and the small is {}\n"), v.big_range, v.small_range);
    }
    if constexpr (Line == 5) return emit(FMT_COMPILE("Compare points:\n"));
    if constexpr (Line == 6) return emit(FMT_COMPILE("Display: {}\n"), v.point);
    if constexpr (Line == 7) return emit(FMT_COMPILE("Debug: {:?}\n"), v.point);
    if constexpr (Line == 8 || Line == 11) return emit(FMT_COMPILE("Compare complex:\n"));
    if constexpr (Line == 9) return emit(FMT_COMPILE("Display: {}\n"), v.positive_complex);
    if constexpr (Line == 10) return emit(FMT_COMPILE("Debug: {:?}\n"), v.positive_complex);
    if constexpr (Line == 12) return emit(FMT_COMPILE("Display: {}\n"), v.negative_complex);
    if constexpr (Line == 13) return emit(FMT_COMPILE("Debug: {:?}\n"), v.negative_complex);
    if constexpr (Line == 14) return emit(FMT_COMPILE("{} months in a year.\n"), v.months_in_a_year);
    if constexpr (Line == 15) {
        // The numbers pick arguments by position: last_name is printed first, then first_name,
        // then role. For strings "?" adds the quotes and escapes.
        return emit(FMT_COMPILE("{1:?} {0:?} is the {2:?} name.\n"), v.first_name, v.last_name, v.role);
    }
    if constexpr (Line == 16) return emit(FMT_COMPILE("Now {:?} will print!\n"), v.debug_structure);
    if constexpr (Line == 17) return emit(FMT_COMPILE("Now {:?} will print!\n"), v.deep);
}

}  // namespace bench
