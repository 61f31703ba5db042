#pragma once

// The seeded inputs of the time cases, the same for every contender: time points of whole
// seconds from 1970 to 2099 written as `2024-01-02 03:04:05`, and durations in milliseconds
// written as `1234ms`. The C library's strftime of gmtime_r's fields gives the expected text of
// every time, so each contender is checked against it once, before timing.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_inputs.hpp"

namespace bench {

inline constexpr std::size_t time_count = 4096;

// The conversions every contender of the time case writes.
inline constexpr const char* time_conversions = "%Y-%m-%d %H:%M:%S";

inline const std::vector<std::chrono::sys_seconds>& random_times() {
    static const auto times = [] {
        std::mt19937_64 random{20241222};
        std::uniform_int_distribution<std::int64_t> seconds{0, 4102444799};  // to 2099-12-31 23:59:59
        std::vector<std::chrono::sys_seconds> drawn(time_count);
        for (auto& t : drawn)
            t = std::chrono::sys_seconds{std::chrono::seconds{seconds(random)}};
        return drawn;
    }();
    return times;
}

inline const std::vector<std::chrono::milliseconds>& random_durations() {
    static const auto durations = [] {
        std::mt19937_64 random{20241223};
        std::uniform_int_distribution<std::int64_t> counts{0, 99'999'999};
        std::vector<std::chrono::milliseconds> drawn(time_count);
        for (auto& d : drawn)
            d = std::chrono::milliseconds{counts(random)};
        return drawn;
    }();
    return durations;
}

// The text strftime writes for `time` under `time_conversions`.
inline std::string strftime_text(std::chrono::sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, time_conversions, &fields)};
}

// The text of `d` as `1234ms`, from its count.
inline std::string duration_text(std::chrono::milliseconds d) { return std::to_string(d.count()) + "ms"; }

// Checks every value's text (`write(value)` yields it) against the expected one, before timing.
template <class Values, class Expected, class Write>
bool same_texts(benchmark::State& state, const Values& values, Expected expected, Write write) {
    for (const auto& value : values) {
        if (!require_bytes(state, write(value), expected(value))) return false;
    }
    return true;
}

// Registers `run(state, random_times())` and `run(state, random_durations())` for `contender`.
template <class RunTimes, class RunDurations>
void add_chrono_rows(std::string_view contender, RunTimes run_times, RunDurations run_durations) {
    add_row(row_name("chrono/sys_seconds", contender),
            [run_times](benchmark::State& s) { run_times(s, random_times()); });
    add_row(row_name("chrono/milliseconds", contender),
            [run_durations](benchmark::State& s) { run_durations(s, random_durations()); });
}

}  // namespace bench
