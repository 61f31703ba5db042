// Shortest binary64 text with {fmt}: format_to with a compiled "{}" into a buffer.

#include <fmt/compile.h>
#include <fmt/format.h>

#include "bench/bench_inputs.hpp"

namespace {

void run_format_to_compiled(benchmark::State& state, const std::vector<double>& values) {
    char buffer[32];
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(fmt::format_to(buffer, FMT_COMPILE("{}"), value));
    }
    bench::count_items(state, values);
}

const bool registered = (bench::add_double_rows("fmt_compile", run_format_to_compiled), true);

}  // namespace
