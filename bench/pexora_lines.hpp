#pragma once

// The eighteen demo lines as the two programs write them. `use_pexora_line<Line>(values, use)`
// calls `use(format, values...)` with line `Line`'s compiled format string and its values (a
// line without a placeholder has none); `emit_pexora_line<Line>(values, emit)` prepares the
// line's message as the programs do (a literal-only one for a line without a placeholder) and
// hands it to `emit` (a sink's `write`, or `print`).

#include "bench/demo_lines.hpp"

namespace bench {

using namespace pexora::literals;

template <std::size_t Line, class Use>
auto use_pexora_line(const DemoValues& v, Use&& use) {
    if constexpr (Line == 0) return use("Structure {} will print!\n"_fmt, v.structure);
    if constexpr (Line == 1) return use("Compare structures:\n"_fmt);
    if constexpr (Line == 2) return use("Display: {}\n"_fmt, v.minmax);
    if constexpr (Line == 3) return use("Debug: {:?}\n"_fmt, v.minmax);
    if constexpr (Line == 4)
        return use("The big range is {} and the small is {}\n"_fmt, v.big_range, v.small_range);
    if constexpr (Line == 5) return use("Compare points:\n"_fmt);
    if constexpr (Line == 6) return use("Display: {}\n"_fmt, v.point);
    if constexpr (Line == 7) return use("Debug: {:?}\n"_fmt, v.point);
    if constexpr (Line == 8 || Line == 11) return use("Compare complex:\n"_fmt);
    if constexpr (Line == 9) return use("Display: {}\n"_fmt, v.positive_complex);
    if constexpr (Line == 10) return use("Debug: {:?}\n"_fmt, v.positive_complex);
    if constexpr (Line == 12) return use("Display: {}\n"_fmt, v.negative_complex);
    if constexpr (Line == 13) return use("Debug: {:?}\n"_fmt, v.negative_complex);
    if constexpr (Line == 14) return use("{:?} months in a year.\n"_fmt, v.months_in_a_year);
    if constexpr (Line == 15)
        return use("{1:?} {0:?} is the {2:?} name.\n"_fmt, v.first_name, v.last_name, v.role);
    if constexpr (Line == 16) return use("Now {:?} will print!\n"_fmt, v.debug_structure);
    if constexpr (Line == 17) return use("Now {:?} will print!\n"_fmt, v.deep);
}

template <std::size_t Line, class Emit>
auto emit_pexora_line(const DemoValues& v, Emit&& emit) {
    return use_pexora_line<Line>(
        v, [&]<pexora::FixedString S, class... Ts>(pexora::FormatString<S> format, const Ts&... values) {
            if constexpr (sizeof...(Ts) == 0) {
                return emit(pexora::Arguments::from_str(S.view()));
            } else {
                return emit(pexora::format_args(format, values...));
            }
        });
}

// The same lines from the same format strings read at run time (`runtime(text)`): every line,
// the literal ones too, is read and checked when it is rendered.
template <std::size_t Line, class Emit>
auto emit_runtime_line(const DemoValues& v, Emit&& emit) {
    using pexora::format_args;
    using pexora::runtime;
    if constexpr (Line == 0) return emit(format_args(runtime("Structure {} will print!\n"), v.structure));
    if constexpr (Line == 1) return emit(format_args(runtime("Compare structures:\n")));
    if constexpr (Line == 2) return emit(format_args(runtime("Display: {}\n"), v.minmax));
    if constexpr (Line == 3) return emit(format_args(runtime("Debug: {:?}\n"), v.minmax));
    if constexpr (Line == 4) {
        return emit(
            format_args(runtime("The big range is {} and the small is {}\n"), v.big_range, v.small_range));
    }
    if constexpr (Line == 5) return emit(format_args(runtime("Compare points:\n")));
    if constexpr (Line == 6) return emit(format_args(runtime("Display: {}\n"), v.point));
    if constexpr (Line == 7) return emit(format_args(runtime("Debug: {:?}\n"), v.point));
    if constexpr (Line == 8 || Line == 11) return emit(format_args(runtime("Compare complex:\n")));
    if constexpr (Line == 9) return emit(format_args(runtime("Display: {}\n"), v.positive_complex));
    if constexpr (Line == 10) return emit(format_args(runtime("Debug: {:?}\n"), v.positive_complex));
    if constexpr (Line == 12) return emit(format_args(runtime("Display: {}\n"), v.negative_complex));
    if constexpr (Line == 13) return emit(format_args(runtime("Debug: {:?}\n"), v.negative_complex));
    if constexpr (Line == 14)
        return emit(format_args(runtime("{:?} months in a year.\n"), v.months_in_a_year));
    if constexpr (Line == 15) {
        return emit(
            format_args(runtime("{1:?} {0:?} is the {2:?} name.\n"), v.first_name, v.last_name, v.role));
    }
    if constexpr (Line == 16) return emit(format_args(runtime("Now {:?} will print!\n"), v.debug_structure));
    if constexpr (Line == 17) return emit(format_args(runtime("Now {:?} will print!\n"), v.deep));
}

}  // namespace bench
