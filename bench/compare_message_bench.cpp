// Whole demo lines into memory: the project's compiled format strings into a memory sink (and
// into a reused std::string), the same strings read at run time into the memory sink, beside
// snprintf into a buffer and std::ostringstream, each writing the same bytes.

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>

#include "bench/c_lines.hpp"
#include "bench/pexora_lines.hpp"

// Found by argument-dependent lookup, so they live in the demo types' own namespace.
namespace display_demo {

std::ostream& operator<<(std::ostream& out, const Structure& s) { return out << "S[i32] => " << s.value; }
std::ostream& operator<<(std::ostream& out, const MinMax& m) {
    return out << '(' << m.low << ", " << m.high << ')';
}
std::ostream& operator<<(std::ostream& out, const Point2D& p) {
    return out << "x: " << p.x << ", y: " << p.y;
}
std::ostream& operator<<(std::ostream& out, const Complex& c) {
    if (c.i < 0) return out << c.r << " | - " << -c.i << 'i';
    return out << c.r << " | + " << c.i << 'i';
}

}  // namespace display_demo

namespace {

using bench::DemoValues;

// The debug forms, for streams: a stream has one operator<< per type, so these are named.
struct DebugOf {
    const bench::display_demo::MinMax* minmax = nullptr;
    const bench::display_demo::Point2D* point = nullptr;
    const bench::display_demo::Complex* complex = nullptr;
};

std::ostream& operator<<(std::ostream& out, DebugOf d) {
    if (d.minmax) return out << "MinMax(" << d.minmax->low << ", " << d.minmax->high << ')';
    if (d.point) return out << "Point2D { x: " << d.point->x << ", y: " << d.point->y << " }";
    return out << "Complex { r: " << d.complex->r << ", i: " << d.complex->i << " }";
}

template <std::size_t Line>
void stream_line(std::ostream& out, const DemoValues& v) {
    if constexpr (Line == 0) out << "Structure " << v.structure << " will print!\n";
    if constexpr (Line == 1) out << "Compare structures:\n";
    if constexpr (Line == 2) out << "Display: " << v.minmax << '\n';
    if constexpr (Line == 3) out << "Debug: " << DebugOf{.minmax = &v.minmax} << '\n';
    if constexpr (Line == 4)
        out << "The big range is " << v.big_range << " and the small is " << v.small_range << '\n';
    if constexpr (Line == 5) out << "Compare points:\n";
    if constexpr (Line == 6) out << "Display: " << v.point << '\n';
    if constexpr (Line == 7) out << "Debug: " << DebugOf{.point = &v.point} << '\n';
    if constexpr (Line == 8 || Line == 11) out << "Compare complex:\n";
    if constexpr (Line == 9) out << "Display: " << v.positive_complex << '\n';
    if constexpr (Line == 10) out << "Debug: " << DebugOf{.complex = &v.positive_complex} << '\n';
    if constexpr (Line == 12) out << "Display: " << v.negative_complex << '\n';
    if constexpr (Line == 13) out << "Debug: " << DebugOf{.complex = &v.negative_complex} << '\n';
    if constexpr (Line == 14) out << v.months_in_a_year << " months in a year.\n";
    if constexpr (Line == 15) {
        out << '"' << v.last_name << "\" \"" << v.first_name << "\" is the \"" << v.role << "\" name.\n";
    }
    if constexpr (Line == 16) out << "Now Structure(" << v.debug_structure.value << ") will print!\n";
    if constexpr (Line == 17) out << "Now Deep(Structure(" << v.deep.structure.value << ")) will print!\n";
}

// The line's compiled string rendered into a memory sink, straight through the values' forms.
template <std::size_t Line>
void run_pexora(benchmark::State& state) {
    bench::MemorySink sink;
    bench::run_line(state, Line, [&](const DemoValues& v) {
        sink.clear();
        if (!bench::use_pexora_line<Line>(v, [&](auto format, const auto&... values) {
                return pexora::write(sink, format, values...);
            })) {
            sink.clear();
        }
        return sink.text();
    });
}

// The same through the bound message (`write` of `format_args`), the interpreted walk.
template <std::size_t Line>
void run_pexora_message(benchmark::State& state) {
    bench::MemorySink sink;
    bench::run_line(state, Line, [&](const DemoValues& v) {
        sink.clear();
        if (!bench::emit_pexora_line<Line>(
                v, [&](const pexora::Arguments& m) { return pexora::write(sink, m); })) {
            sink.clear();
        }
        return sink.text();
    });
}

// The same lines from run-time format strings, read and checked as each line is rendered.
template <std::size_t Line>
void run_pexora_runtime(benchmark::State& state) {
    bench::MemorySink sink;
    bench::run_line(state, Line, [&](const DemoValues& v) {
        sink.clear();
        if (!bench::emit_runtime_line<Line>(
                v, [&](const pexora::Arguments& m) { return pexora::write(sink, m); })) {
            sink.clear();
        }
        return sink.text();
    });
}

// The same lines appended to one std::string that is cleared and reused for every line, as a
// program that keeps a string for its messages would: no allocation once it has grown.
template <std::size_t Line>
void run_pexora_string(benchmark::State& state) {
    std::string text;
    text.reserve(256);
    bench::run_line(state, Line, [&](const DemoValues& v) {
        text.clear();
        if (!bench::use_pexora_line<Line>(v, [&](auto format, const auto&... values) {
                return pexora::format_to(text, format, values...);
            })) {
            text.clear();
        }
        return std::string_view{text};
    });
}

// Into a caller's buffer with `format_to` and the line's compiled string, as {fmt}'s compiled
// rows write into theirs.
template <std::size_t Line>
void run_pexora_format_to(benchmark::State& state) {
    char buffer[128];
    bench::run_line(state, Line, [&](const DemoValues& v) {
        const pexora::FormatToResult into = bench::use_pexora_line<Line>(
            v,
            [&](auto format, const auto&... values) { return pexora::format_to(buffer, format, values...); });
        return std::string_view{buffer, into.result ? into.size : 0};
    });
}

template <std::size_t Line>
void run_snprintf(benchmark::State& state) {
    char buffer[128];
    bench::run_line(state, Line, [&](const DemoValues& v) {
        const int length = bench::emit_c_line<Line>(v, [&](const char* format, auto... args) {
            return std::snprintf(buffer, sizeof buffer, format, args...);
        });
        return std::string_view{buffer, std::size_t(length)};
    });
}

// One stream for the whole run, rewound before each line, as a program that keeps one would.
template <std::size_t Line>
void run_ostringstream(benchmark::State& state) {
    std::ostringstream out;
    bench::run_line(state, Line, [&](const DemoValues& v) {
        out.seekp(0);
        stream_line<Line>(out, v);
        return out.view().substr(0, std::size_t(out.tellp()));
    });
}

const bool registered = [] {
    constexpr std::size_t all = bench::demo_lines.size();
    bench::add_line_rows<0, all>("message", "pexora",
                                 []<std::size_t L>(benchmark::State& s) { run_pexora<L>(s); });
    bench::add_line_rows<0, all>("message", "pexora_runtime",
                                 []<std::size_t L>(benchmark::State& s) { run_pexora_runtime<L>(s); });
    bench::add_line_rows<0, all>("message", "pexora_message",
                                 []<std::size_t L>(benchmark::State& s) { run_pexora_message<L>(s); });
    bench::add_line_rows<0, all>("message", "pexora_string",
                                 []<std::size_t L>(benchmark::State& s) { run_pexora_string<L>(s); });
    bench::add_line_rows<0, all>("message", "pexora_format_to",
                                 []<std::size_t L>(benchmark::State& s) { run_pexora_format_to<L>(s); });
    bench::add_line_rows<0, all>("message", "snprintf",
                                 []<std::size_t L>(benchmark::State& s) { run_snprintf<L>(s); });
    bench::add_line_rows<0, all>("message", "ostringstream",
                                 []<std::size_t L>(benchmark::State& s) { run_ostringstream<L>(s); });
    return true;
}();

}  // namespace
