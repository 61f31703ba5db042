// The fourteen display-demo lines printed with {fmt}'s print and the line's compiled format
// string, to the same line-buffered stream over descriptor 1 as printf.

#include "bench/peers/fmt_lines.hpp"
#include "bench/print_lines.hpp"

namespace {

template <std::size_t Line>
void run_fmt_print(benchmark::State& state) {
    std::FILE* const out = bench::line_buffered_stdout();
    bench::run_print_line(state, Line, [out](const bench::DemoValues& v) {
        bench::emit_fmt_line<Line>(
            v, [out](const auto& format, const auto&... args) { fmt::print(out, format, args...); });
    });
}

const bool registered =
    (bench::add_line_rows<0, bench::display_demo_line_count>(
         "print", "fmt_print", []<std::size_t L>(benchmark::State& s) { run_fmt_print<L>(s); }),
     true);

}  // namespace
