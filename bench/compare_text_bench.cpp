// The debug form of texts on three 4 KiB texts into a memory sink, beside memcpy of the same
// text into a buffer: the speed of writing the bytes with no escaping at all.

#include "bench/bench_inputs.hpp"

namespace {

// Room for the escape-heavy text: at most two bytes out per byte in, and the quotes.
using TextSink = bench::BasicMemorySink<3 * bench::text_size>;

void run_pexora(benchmark::State& state, const std::string& text) {
    static TextSink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        sink.clear();
        benchmark::DoNotOptimize(pexora::Debug<std::string_view>::fmt(text, f));
    }
    bench::count_bytes(state, text);
}

void run_memcpy(benchmark::State& state, const std::string& text) {
    static char copy[bench::text_size + 8];
    for (auto _ : state) {
        std::memcpy(copy, text.data(), text.size());
        benchmark::ClobberMemory();
    }
    bench::count_bytes(state, text);
}

const bool registered = [] {
    bench::add_text_rows("pexora", run_pexora);
    bench::add_text_rows("memcpy", run_memcpy);
    return true;
}();

}  // namespace
