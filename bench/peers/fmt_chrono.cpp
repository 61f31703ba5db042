// Time points and durations with {fmt}: a compiled `{:%Y-%m-%d %H:%M:%S}` of the time's fields
// in UTC (its gmtime) and `{}` of a duration, each into a buffer.

#include <fmt/chrono.h>
#include <fmt/compile.h>

#include <string>

#include "bench/chrono_inputs.hpp"

namespace {

using Times = std::vector<std::chrono::sys_seconds>;
using Durations = std::vector<std::chrono::milliseconds>;

// Returns the end of the text, not its start, and writes no terminating null. A year of four
// digits gives 19 characters, as in "2024-01-02 03:04:05".
char* format_time(char (&text)[32], std::chrono::sys_seconds time) {
    return fmt::format_to(text, FMT_COMPILE("{:%Y-%m-%d %H:%M:%S}"),
                          fmt::gmtime(time.time_since_epoch().count()));
}

void run_fmt_times(benchmark::State& state, const Times& times) {
    char text[32];
    // Builds the string from the range between text and the returned end, since there is no null
    // to stop at.
    const auto written = [&](std::chrono::sys_seconds t) { return std::string(text, format_time(text, t)); };
    // The comparison comes first, so a mismatch returns before anything is timed.
    if (!bench::same_texts(state, times, bench::strftime_text, written)) return;
    for (auto _ : state) {
        for (const auto time : times) {
            benchmark::DoNotOptimize(format_time(text, time));
            // DoNotOptimize holds on to the returned pointer; this makes the compiler treat the
            // characters in text as read, so their stores stay.
            benchmark::ClobberMemory();
        }
    }
    bench::count_items(state, times);
}

void run_fmt_durations(benchmark::State& state, const Durations& durations) {
    char text[32];
    const auto written = [&](std::chrono::milliseconds d) {
        // {fmt} writes the count and then the unit: 1500 milliseconds become "1500ms".
        return std::string(text, fmt::format_to(text, FMT_COMPILE("{}"), d));
    };
    if (!bench::same_texts(state, durations, bench::duration_text, written)) return;
    for (auto _ : state) {
        for (const auto d : durations) {
            benchmark::DoNotOptimize(fmt::format_to(text, FMT_COMPILE("{}"), d));
            benchmark::ClobberMemory();
        }
    }
    bench::count_items(state, durations);
}

const bool registered = (bench::add_chrono_rows("fmt_compile", run_fmt_times, run_fmt_durations), true);

}  // namespace
