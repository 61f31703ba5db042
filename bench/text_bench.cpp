// The debug form of texts on 4 KiB texts of three kinds, in bytes of input per second, beside a
// plain memcpy of the same text as the yardstick.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "fmt/fmt.hpp"

namespace {

constexpr std::size_t text_size = 4096;

// Copies what it receives into a fixed buffer, as a sink into memory would.
struct CopySink final : pexora::TextSink {
    char bytes[4 * text_size];
    std::size_t length = 0;
    pexora::Result write_str(std::string_view text) override {
        std::memcpy(bytes + length, text.data(), text.size());
        length += text.size();
        return pexora::success;
    }
};

// Appends characters drawn from `alphabet` (UTF-8 texts, one character each) until the text is
// about `text_size` bytes long.
std::string make_text(std::initializer_list<std::string_view> alphabet) {
    std::mt19937 rng{7};
    std::uniform_int_distribution<std::size_t> pick{0, alphabet.size() - 1};
    std::string text;
    while (text.size() < text_size) text += alphabet.begin()[pick(rng)];
    return text;
}

std::string ascii_text() {
    std::string text;
    while (text.size() < text_size) text += "The quick brown fox jumps over the lazy dog. ";
    text.resize(text_size);
    return text;
}

// One character in four needs an escape.
std::string escape_heavy_text() { return make_text({"a", "b", "c", "\n", "d", "e", "\"", "f", "g", "\t", "h", "\\"}); }

// Latin, Greek, CJK and emoji with spaces, and a combining mark now and then.
std::string mixed_text() {
    return make_text({"a", " ", "\u00e9", "\u00df", "\u03bb", "\u4e2d", "\u6587", "\U0001F600", "x", "\u0301"});
}

void run_debug_form(benchmark::State& state, const std::string& text) {
    CopySink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        sink.length = 0;
        benchmark::DoNotOptimize(pexora::Debug<std::string_view>::fmt(text, f));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
}

void run_memcpy(benchmark::State& state, const std::string& text) {
    static char out[text_size * 2];
    for (auto _ : state) {
        std::memcpy(out, text.data(), text.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * text.size()));
}

void BM_text_debug_ascii(benchmark::State& state) { run_debug_form(state, ascii_text()); }
void BM_text_debug_escapes(benchmark::State& state) { run_debug_form(state, escape_heavy_text()); }
void BM_text_debug_mixed(benchmark::State& state) { run_debug_form(state, mixed_text()); }
void BM_memcpy_ascii(benchmark::State& state) { run_memcpy(state, ascii_text()); }
void BM_memcpy_escapes(benchmark::State& state) { run_memcpy(state, escape_heavy_text()); }
void BM_memcpy_mixed(benchmark::State& state) { run_memcpy(state, mixed_text()); }

BENCHMARK(BM_text_debug_ascii);
BENCHMARK(BM_memcpy_ascii);
BENCHMARK(BM_text_debug_escapes);
BENCHMARK(BM_memcpy_escapes);
BENCHMARK(BM_text_debug_mixed);
BENCHMARK(BM_memcpy_mixed);

}  // namespace
