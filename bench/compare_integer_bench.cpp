// Integers to decimal text: the project's display form into a memory sink, beside the standard
// library's to_chars and snprintf into a buffer, over the same values.

#include <charconv>
#include <cstdio>

#include "bench/bench_inputs.hpp"

namespace {

// Checks once, before timing, that the project writes what to_chars writes for every value.
template <class T>
bool same_text_as_to_chars(benchmark::State& state, const std::vector<T>& values, pexora::Formatter& f,
                           bench::MemorySink& sink) {
    for (T value : values) {
        // The longest 64-bit decimal, -9223372036854775808, has 20 characters. to_chars adds no
        // terminator, so the length comes from the end pointer.
        char expected[24];
        const char* const end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        sink.clear();
        // A failed rendering is cleared so that partial output cannot pass the comparison; an
        // empty text never matches, since to_chars writes at least one digit.
        if (!pexora::Display<T>::fmt(value, f)) sink.clear();
        if (!bench::require_bytes(state, sink.text(), {expected, std::size_t(end - expected)})) return false;
    }
    return true;
}

template <class T>
void run_pexora(benchmark::State& state, const std::vector<T>& values) {
    bench::MemorySink sink;
    // The formatter writes into this sink and is built once, outside the timing. Both go to the
    // check together, because it clears the sink and reads back what the formatter wrote there.
    pexora::Formatter f{sink};
    if (!same_text_as_to_chars(state, values, f, sink)) return;
    for (auto _ : state) {
        for (T value : values) {
            // Part of the timed work, and needed: 4096 values would not fit in the sink's 1024
            // bytes.
            sink.clear();
            benchmark::DoNotOptimize(pexora::Display<T>::fmt(value, f));
        }
    }
    bench::count_items(state, values);
}

// The whole entry point: `format_to` of "{}" into a caller's buffer, per value.
template <class T>
void run_pexora_format_to(benchmark::State& state, const std::vector<T>& values) {
    using namespace pexora::literals;
    // Room for the 20 characters of the longest value; each call writes from the start of the
    // buffer again.
    char buffer[24];
    for (auto _ : state) {
        for (T value : values)
            benchmark::DoNotOptimize(pexora::format_to(buffer, "{}"_fmt, value).size);
    }
    bench::count_items(state, values);
}

// The end pointer depends on how many digits were written, so keeping it keeps the conversion from
// being dropped.
template <class T>
void run_to_chars(benchmark::State& state, const std::vector<T>& values) {
    char buffer[24];
    for (auto _ : state) {
        for (T value : values)
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
    bench::count_items(state, values);
}

// The two overloads choose the printf conversion from the value's type, so run_snprintf can stay
// one template for both widths.
int print_decimal(char (&buffer)[24], std::int32_t value) {
    return std::snprintf(buffer, sizeof buffer, "%d", value);
}
// std::int64_t may be long or long long, so the cast makes the argument match %lld.
int print_decimal(char (&buffer)[24], std::int64_t value) {
    return std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
}

template <class T>
void run_snprintf(benchmark::State& state, const std::vector<T>& values) {
    char buffer[24];
    for (auto _ : state) {
        for (T value : values)
            benchmark::DoNotOptimize(print_decimal(buffer, value));
    }
    bench::count_items(state, values);
}

// Generic lambdas are needed because add_integer_rows calls the same object with both 32-bit and
// 64-bit vectors. Each call adds three rows, such as "integer/random_i32/pexora".
const bool registered = [] {
    bench::add_integer_rows("pexora", [](auto& state, const auto& values) { run_pexora(state, values); });
    bench::add_integer_rows("pexora_format_to",
                            [](auto& state, const auto& values) { run_pexora_format_to(state, values); });
    bench::add_integer_rows("to_chars", [](auto& state, const auto& values) { run_to_chars(state, values); });
    bench::add_integer_rows("snprintf", [](auto& state, const auto& values) { run_snprintf(state, values); });
    return true;
}();

}  // namespace
