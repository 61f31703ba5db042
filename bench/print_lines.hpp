#pragma once

// The fourteen display-demo lines printed to standard output, one line per pass: the timing loop
// every printing contender runs through, with descriptor 1 on /dev/null, and the counts of write
// calls and heap allocations per line it reports beside the time.

#include <cstdio>

#include "bench/demo_lines.hpp"
#include "bench/output_redirect.hpp"
#include "bench/process_counts.hpp"

namespace bench {

// A second C stream over descriptor 1, line-buffered as the C library makes standard output on a
// terminal, so that printf-style contenders write each line when it ends. (The benchmark's own
// report keeps using `stdout`.)
[[nodiscard]] std::FILE* line_buffered_stdout();

// Counters "writes_per_line", "allocations_per_line" (operator new) and "mallocs_per_line"
// (where counted) over `lines` printed lines.
void report_counts_per_line(benchmark::State& state, const ProcessCounts& before, const ProcessCounts& after,
                            std::int64_t lines);

// Checks once, through a pipe, that `print_line(values)` prints line `line`; then times it with
// descriptor 1 on /dev/null, counting what the timed loop did.
template <class PrintLine>
void run_print_line(benchmark::State& state, std::size_t line, PrintLine print_line) {
    DemoValues values;
    if (!require_bytes(state, captured_stdout([&] { print_line(values); }), demo_lines[line].text)) return;
    StdoutRedirect to_null{dev_null()};
    const ProcessCounts before = process_counts_now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        print_line(values);
    }
    const ProcessCounts after = process_counts_now();
    report_counts_per_line(state, before, after, std::int64_t(state.iterations()));
    state.SetItemsProcessed(std::int64_t(state.iterations()));
}

}  // namespace bench
