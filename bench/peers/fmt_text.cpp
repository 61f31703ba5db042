// The debug form of texts with {fmt}'s "{:?}" into a buffer. Its escapes may differ from the
// project's on some characters: the counter same_bytes says whether the two texts were equal.

#include <fmt/compile.h>
#include <fmt/format.h>

#include "bench/bench_inputs.hpp"

namespace {

using TextSink = bench::BasicMemorySink<3 * bench::text_size>;

bool same_bytes_as_pexora(std::string_view text, std::string_view fmt_text) {
    static TextSink sink;
    pexora::Formatter f{sink};
    sink.clear();
    return pexora::Debug<std::string_view>::fmt(text, f) && sink.text() == fmt_text;
}

void run_fmt_debug(benchmark::State& state, const std::string& text) {
    static char out[3 * bench::text_size];
    const std::string_view view{text};
    const char* const end = fmt::format_to(out, FMT_COMPILE("{:?}"), view);
    state.counters["same_bytes"] = same_bytes_as_pexora(view, {out, std::size_t(end - out)});
    for (auto _ : state) {
        benchmark::DoNotOptimize(fmt::format_to(out, FMT_COMPILE("{:?}"), view));
        benchmark::ClobberMemory();
    }
    bench::count_bytes(state, text);
}

const bool registered = (bench::add_text_rows("fmt_debug", run_fmt_debug), true);

}  // namespace
