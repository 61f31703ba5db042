// Shortest binary64 text: the project's display form (and, for reference, its debug form) into a
// memory sink, beside the standard library's shortest to_chars and snprintf("%.17g"), over the
// same values.
//
// The texts differ by design: the display form never uses an exponent, so a random bit pattern
// of magnitude 1e-300 is written with some 300 zeros, where to_chars writes "1e-300". The debug
// form switches to an exponent as the peers do; the `e` form always writes one, and is timed
// beside to_chars in scientific notation, the same notation.

#include <charconv>
#include <cstdio>

#include "bench/bench_inputs.hpp"

namespace {

template <template <class> class Form>
void run_pexora(benchmark::State& state, const std::vector<double>& values) {
    bench::MemorySink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        for (double value : values) {
            sink.clear();
            benchmark::DoNotOptimize(Form<double>::fmt(value, f));
        }
    }
    bench::count_items(state, values);
}

void run_to_chars(benchmark::State& state, const std::vector<double>& values) {
    char buffer[32];
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    bench::count_items(state, values);
}

// Shortest digits in scientific notation, the notation of the project's `e` form.
void run_to_chars_scientific(benchmark::State& state, const std::vector<double>& values) {
    char buffer[32];
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr);
    }
    bench::count_items(state, values);
}

void run_snprintf(benchmark::State& state, const std::vector<double>& values) {
    char buffer[32];
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17g", value));
    }
    bench::count_items(state, values);
}

const bool registered = [] {
    bench::add_double_rows("pexora", run_pexora<pexora::Display>);
    bench::add_double_rows("pexora_debug_form", run_pexora<pexora::Debug>);
    bench::add_double_rows("pexora_e", run_pexora<pexora::Exponent>);
    bench::add_double_rows("to_chars", run_to_chars);
    bench::add_double_rows("to_chars_scientific", run_to_chars_scientific);
    bench::add_double_rows("snprintf_17g", run_snprintf);
    return true;
}();

}  // namespace
