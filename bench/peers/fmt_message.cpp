// Whole demo lines into memory with {fmt}: format_to with the line's compiled format string into
// a buffer.

#include "bench/peers/fmt_lines.hpp"

namespace {

template <std::size_t Line>
void run_format_to_compiled(benchmark::State& state) {
    char buffer[128];
    bench::run_line(state, Line, [&](const bench::DemoValues& v) {
        const char* const end = bench::emit_fmt_line<Line>(v, [&](const auto& format, const auto&... args) {
            return fmt::format_to(buffer, format, args...);
        });
        return std::string_view{buffer, std::size_t(end - buffer)};
    });
}

const bool registered =
    (bench::add_line_rows<0, bench::demo_lines.size()>(
         "message", "fmt_compile", []<std::size_t L>(benchmark::State& s) { run_format_to_compiled<L>(s); }),
     true);

}  // namespace
