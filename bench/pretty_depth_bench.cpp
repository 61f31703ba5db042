// The pretty debug layout (`{:#?}`) of a nest 10, 100 and 1000 levels deep, into a memory
// buffer: the time per output byte stays flat as the depth grows when the layout costs time in
// proportion to its output.

#include <cstdint>
#include <vector>

#include "bench/bench_support.hpp"
#include "pexora/fmt/fmt.hpp"

namespace {

// One level of the nest: `Level(child)`, or the leaf 7.
struct Level {
    const Level* child;
};

}  // namespace

template <>
struct pexora::Debug<Level> {
    static Result fmt(const Level& level, Formatter& f) {
        if (level.child == nullptr) return f.write_str("7");
        return debug_tuple(f, "Level", *level.child);
    }
};

namespace {

using namespace pexora::literals;

void run_pretty_depth(benchmark::State& state, std::size_t depth) {
    std::vector<Level> levels(depth + 1, Level{nullptr});
    for (std::size_t i = 0; i < depth; ++i)
        levels[i].child = &levels[i + 1];
    pexora::MemoryBuffer<> buffer;
    if (!pexora::format_to(buffer, "{:#?}"_fmt, levels[0])) {
        state.SkipWithError("the rendering failed");
        return;
    }
    const std::size_t bytes = buffer.size();
    for (auto _ : state) {
        buffer.clear();
        benchmark::DoNotOptimize(pexora::format_to(buffer, "{:#?}"_fmt, levels[0]));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
    state.counters["output_bytes"] = static_cast<double>(bytes);
}

const bool registered = [] {
    for (const std::size_t depth : {std::size_t{10}, std::size_t{100}, std::size_t{1000}}) {
        bench::add_row(bench::row_name("pretty/depth_" + std::to_string(depth), "pexora"),
                       [depth](benchmark::State& s) { run_pretty_depth(s, depth); });
    }
    return true;
}();

}  // namespace
