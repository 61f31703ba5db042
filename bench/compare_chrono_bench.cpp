// Time points and durations: the project's `{:%Y-%m-%d %H:%M:%S}` and `{}` into a memory sink,
// beside the C library's gmtime_r and strftime, and snprintf of the count and unit, over the
// same values.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "bench/chrono_inputs.hpp"
#include "pexora/fmt/chrono.hpp"

namespace {

using namespace pexora::literals;
using Times = std::vector<std::chrono::sys_seconds>;
using Durations = std::vector<std::chrono::milliseconds>;

// The sink appends, so it is cleared before each value; otherwise the texts would pile up until
// its 1024 bytes ran out. The conversions must stay equal to time_conversions, which produces the
// text this output is checked against.
pexora::Result write_time(bench::MemorySink& sink, std::chrono::sys_seconds time) {
    sink.clear();
    return write(sink, pexora::format_args("{:%Y-%m-%d %H:%M:%S}"_fmt, time));
}

pexora::Result write_duration(bench::MemorySink& sink, std::chrono::milliseconds d) {
    sink.clear();
    return write(sink, pexora::format_args("{}"_fmt, d));
}

void run_pexora_times(benchmark::State& state, const Times& times) {
    static bench::MemorySink sink;
    // The sink is static, so this lambda can use it without a capture. A failed write yields an
    // empty text, which cannot equal the expected one, so the row ends in an error before the
    // timed loop.
    const auto text = [](std::chrono::sys_seconds t) {
        return std::string(write_time(sink, t) ? sink.text() : "");
    };
    if (!bench::same_texts(state, times, bench::strftime_text, text)) return;
    for (auto _ : state) {
        for (const auto time : times)
            benchmark::DoNotOptimize(write_time(sink, time));
    }
    bench::count_items(state, times);
}

void run_pexora_durations(benchmark::State& state, const Durations& durations) {
    static bench::MemorySink sink;
    const auto text = [](std::chrono::milliseconds d) {
        // The text is copied out of the sink, which the next value overwrites.
        return std::string(write_duration(sink, d) ? sink.text() : "");
    };
    if (!bench::same_texts(state, durations, bench::duration_text, text)) return;
    for (auto _ : state) {
        for (const auto d : durations)
            benchmark::DoNotOptimize(write_duration(sink, d));
    }
    bench::count_items(state, durations);
}

// Years 1970 to 2099 have four digits, so the text takes 19 characters plus the terminator, and
// strftime returns 19.
std::size_t strftime_time(char (&text)[32], std::chrono::sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return std::strftime(text, sizeof text, bench::time_conversions, &fields);
}

void run_strftime(benchmark::State& state, const Times& times) {
    char text[32];
    for (auto _ : state) {
        for (const auto time : times) {
            benchmark::DoNotOptimize(strftime_time(text, time));
            // Only the length is passed to DoNotOptimize; this makes the bytes written to the
            // buffer count as used too.
            benchmark::ClobberMemory();
        }
    }
    bench::count_items(state, times);
}

void run_snprintf(benchmark::State& state, const Durations& durations) {
    char text[32];
    for (auto _ : state) {
        for (const auto d : durations) {
            // The count's integer type varies by platform, so it is cast to match %lld. The
            // largest, 99999999, gives ten characters with its unit.
            benchmark::DoNotOptimize(
                std::snprintf(text, sizeof text, "%lldms", static_cast<long long>(d.count())));
            benchmark::ClobberMemory();
        }
    }
    bench::count_items(state, durations);
}

// Initialising this constant registers the rows, so no other code has to call anything here.
const bool registered = [] {
    bench::add_chrono_rows("pexora", run_pexora_times, run_pexora_durations);
    bench::add_chrono_rows("libc", run_strftime, run_snprintf);
    return true;
}();

}  // namespace
