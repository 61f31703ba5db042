// Integers to decimal text into a memory sink, beside std::to_chars on the same inputs.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <vector>

#include "fmt/fmt.hpp"

namespace {

// Keeps the last text written so the work cannot be optimised away.
struct MemorySink final : pexora::TextSink {
    char bytes[64];
    std::size_t length = 0;
    pexora::Result write_str(std::string_view text) override {
        // The index wraps at the 64-byte array: with length at 69 the byte goes to 69 & 63 = 5,
        // over older text, so a pass of any size stays in bounds.
        for (char c : text) bytes[length++ & 63] = c;
        return pexora::success;
    }
};

template <class T>
std::vector<T> random_values(std::size_t count) {
    // A fixed seed gives both benchmarks of one T the same 4096 values. T(rng()) keeps the low
    // bits, so about half of the values are negative.
    std::mt19937_64 rng{42};
    std::vector<T> values(count);
    for (auto& v : values) v = T(rng());
    return values;
}

template <class T>
void BM_pexora_integer(benchmark::State& state) {
    const auto values = random_values<T>(4096);
    MemorySink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        for (T v : values) benchmark::DoNotOptimize(pexora::Display<T>::fmt(v, f));
        // Starts the next pass at byte 0 again.
        sink.length = 0;
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * values.size()));
}

template <class T>
void BM_to_chars_integer(benchmark::State& state) {
    const auto values = random_values<T>(4096);
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars has room
    // for each input.
    char buffer[32];
    for (auto _ : state) {
        for (T v : values) benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, v));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations() * values.size()));
}

BENCHMARK(BM_pexora_integer<std::int32_t>);
BENCHMARK(BM_to_chars_integer<std::int32_t>);
BENCHMARK(BM_pexora_integer<std::int64_t>);
BENCHMARK(BM_to_chars_integer<std::int64_t>);

}  // namespace
