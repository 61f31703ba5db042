// The fourteen display-demo lines printed to /dev/null, one per pass: the project's print,
// beside printf (fprintf to a line-buffered stream over descriptor 1), the project's print to
// that same stream, and a bare write of the finished line, with the write calls and heap allocations each makes per line.

#include <unistd.h>

#include "bench/c_lines.hpp"
#include "bench/pexora_lines.hpp"
#include "bench/print_lines.hpp"

#include "pexora/console/file_print.hpp"
#include "pexora/console/print.hpp"

namespace bench {

std::FILE* line_buffered_stdout() {
    static std::FILE* const stream = [] {
        std::FILE* s = ::fdopen(1, "w");
        if (s == nullptr || std::setvbuf(s, nullptr, _IOLBF, BUFSIZ) != 0) std::abort();
        return s;
    }();
    return stream;
}

void report_counts_per_line(benchmark::State& state, const ProcessCounts& before, const ProcessCounts& after,
                            std::int64_t lines) {
    const auto per_line = [lines](std::uint64_t delta) {
        return lines > 0 ? double(delta) / double(lines) : 0.0;
    };
    state.counters["writes_per_line"] = per_line(after.write_calls - before.write_calls);
    state.counters["allocations_per_line"] = per_line(after.operator_new_calls - before.operator_new_calls);
    if (after.malloc_calls && before.malloc_calls) {
        state.counters["mallocs_per_line"] = per_line(*after.malloc_calls - *before.malloc_calls);
    }
}

}  // namespace bench

namespace {

template <std::size_t Line>
void run_pexora_print(benchmark::State& state) {
    bench::run_print_line(state, Line, [](const bench::DemoValues& v) {
        bench::emit_pexora_line<Line>(v, [](const pexora::Arguments& message) { pexora::print(message); });
    });
}

template <std::size_t Line>
void run_printf(benchmark::State& state) {
    std::FILE* const out = bench::line_buffered_stdout();
    bench::run_print_line(state, Line, [out](const bench::DemoValues& v) {
        bench::emit_c_line<Line>(
            v, [out](const char* format, auto... args) { return std::fprintf(out, format, args...); });
    });
}

// The project's print to the same stdio stream that printf's rows use, through its buffer.
template <std::size_t Line>
void run_pexora_stdio(benchmark::State& state) {
    std::FILE* const out = bench::line_buffered_stdout();
    bench::run_print_line(state, Line, [out](const bench::DemoValues& v) {
        bench::emit_pexora_line<Line>(
            v, [out](const pexora::Arguments& message) { pexora::print(out, message); });
    });
}

// The floor: one write call of the finished bytes.
template <std::size_t Line>
void run_bare_write(benchmark::State& state) {
    const std::string_view text = bench::demo_lines[Line].text;
    bench::run_print_line(state, Line, [text](const bench::DemoValues&) {
        benchmark::DoNotOptimize(::write(1, text.data(), text.size()));
    });
}

const bool registered = [] {
    constexpr std::size_t lines = bench::display_demo_line_count;
    bench::add_line_rows<0, lines>("print", "pexora",
                                   []<std::size_t L>(benchmark::State& s) { run_pexora_print<L>(s); });
    bench::add_line_rows<0, lines>("print", "printf",
                                   []<std::size_t L>(benchmark::State& s) { run_printf<L>(s); });
    bench::add_line_rows<0, lines>("print_stdio", "pexora",
                                   []<std::size_t L>(benchmark::State& s) { run_pexora_stdio<L>(s); });
    bench::add_line_rows<0, lines>("print_stdio", "printf",
                                   []<std::size_t L>(benchmark::State& s) { run_printf<L>(s); });
    bench::add_line_rows<0, lines>("print", "write",
                                   []<std::size_t L>(benchmark::State& s) { run_bare_write<L>(s); });
    return true;
}();

}  // namespace
