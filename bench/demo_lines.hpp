#pragma once

// The eighteen demo lines as benchmark cases: the values they are made from, the bytes each must
// come out as, and the timing loop every contender runs them through.
//
// Both demos' types and forms come from the programs' own headers, so the benchmarks measure
// exactly what the programs render.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "bench/bench_support.hpp"
#include "main/src/structure.hpp"
#include "pexora/src/demo_types.hpp"

namespace bench {
// The display demo's own types and forms, measured as the program renders them.
namespace display_demo = ::display_demo;
}  // namespace bench

namespace bench {

// Everything the eighteen lines print, as the two programs make it.
struct DemoValues {
    display_demo::Structure structure{7};
    display_demo::MinMax minmax{0, 14};
    display_demo::MinMax big_range{-300, 300};
    display_demo::MinMax small_range{-3, 3};
    display_demo::Point2D point{3.3, 7.2};
    display_demo::Complex positive_complex{3.3, 7.2};
    display_demo::Complex negative_complex{3.3, -7.2};
    std::int32_t months_in_a_year = 12;
    std::string_view first_name = "Wendrax";
    std::string_view last_name = "Ebrazel";
    std::string_view role = "actor's";
    debug_demo::Structure debug_structure{3};
    debug_demo::Deep deep{debug_demo::Structure{7}};
};

struct DemoLine {
    std::string_view id;    // the program and the step
    std::string_view text;  // the bytes it prints
};

inline constexpr std::size_t display_demo_line_count = 14;
inline constexpr std::array<DemoLine, 18> demo_lines{{
    {"pexora_01", "Structure S[i32] => 7 will print!\n"},
    {"pexora_02", "Compare structures:\n"},
    {"pexora_03", "Display: (0, 14)\n"},
    {"pexora_04", "Debug: MinMax(0, 14)\n"},
    {"pexora_05", "The big range is (-300, 300) and the small is (-3, 3)\n"},
    {"pexora_06", "Compare points:\n"},
    {"pexora_07", "Display: x: 3.3, y: 7.2\n"},
    {"pexora_08", "Debug: Point2D { x: 3.3, y: 7.2 }\n"},
    {"pexora_09", "Compare complex:\n"},
    {"pexora_10", "Display: 3.3 | + 7.2i\n"},
    {"pexora_11", "Debug: Complex { r: 3.3, i: 7.2 }\n"},
    {"pexora_12", "Compare complex:\n"},
    {"pexora_13", "Display: 3.3 | - 7.2i\n"},
    {"pexora_14", "Debug: Complex { r: 3.3, i: -7.2 }\n"},
    {"main_1", "12 months in a year.\n"},
    {"main_2", "\"Ebrazel\" \"Wendrax\" is the \"actor's\" name.\n"},
    {"main_3", "Now Structure(3) will print!\n"},
    {"main_4", "Now Deep(Structure(7)) will print!\n"},
}};

// Registers one row "<case>/<line id>/<contender>" per line from `first` up to `last`;
// `run.template operator()<Line>(state)` runs line `Line`.
template <std::size_t first, std::size_t last, class Run>
void add_line_rows(std::string_view case_name, std::string_view contender, Run run) {
    [&]<std::size_t... Line>(std::index_sequence<Line...>) {
        (add_row(row_name(std::string(case_name) + "/" + std::string(demo_lines[first + Line].id), contender),
                 [run](benchmark::State& state) { run.template operator()<first + Line>(state); }),
         ...);
    }(std::make_index_sequence<last - first>{});
}

// Times `render(values)`, which writes line `line` and yields the text it wrote, after checking
// once that the text is the line's. The values are made opaque on every pass, so no contender
// gets to work them out while compiling.
template <class Render>
void run_line(benchmark::State& state, std::size_t line, Render render) {
    DemoValues values;
    if (!require_bytes(state, render(values), demo_lines[line].text)) return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(render(values));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}

}  // namespace bench
