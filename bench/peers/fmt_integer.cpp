// Integers to decimal text with {fmt}: format_int, and format_to with a compiled format string,
// each into its own buffer.

#include <fmt/compile.h>
#include <fmt/format.h>

#include "bench/bench_inputs.hpp"

namespace {

template <class T>
void run_format_int(benchmark::State& state, const std::vector<T>& values) {
    for (auto _ : state) {
        for (T value : values) {
            // format_int converts in its constructor and keeps the digits in its own storage, so
            // the object has to live until data() has been used.
            const fmt::format_int text{value};
            benchmark::DoNotOptimize(text.data());
        }
    }
    bench::count_items(state, values);
}

template <class T>
void run_format_to_compiled(benchmark::State& state, const std::vector<T>& values) {
    // 20 characters hold the longest 64-bit integer with its sign, and format_to adds no null, so
    // 24 are enough.
    char buffer[24];
    for (auto _ : state) {
        for (T value : values)
            benchmark::DoNotOptimize(fmt::format_to(buffer, FMT_COMPILE("{}"), value));
    }
    bench::count_items(state, values);
}

const bool registered = [] {
    // run_format_int is a template and cannot be passed without choosing T; the generic lambda
    // defers that choice to the element type it is called with.
    bench::add_integer_rows("fmt_format_int",
                            [](auto& state, const auto& values) { run_format_int(state, values); });
    bench::add_integer_rows("fmt_compile",
                            [](auto& state, const auto& values) { run_format_to_compiled(state, values); });
    return true;
}();

}  // namespace
