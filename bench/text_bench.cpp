// The escape decision alone, one character at a time, on code points drawn from four ranges:
// the cost of the property lookups that the debug form of texts makes for non-ASCII text.
// (The debug form on whole texts is measured in compare_text_bench.cpp.)

#include <random>
#include <vector>

#include "bench/bench_support.hpp"
#include "pexora/fmt/forms/text/escape_char.hpp"

namespace {

constexpr std::size_t code_point_count = 4096;

// Seeded code points uniform in [first, last], surrogates redrawn.
std::vector<char32_t> code_points(char32_t first, char32_t last) {
    std::mt19937 rng{17};
    std::uniform_int_distribution<char32_t> pick{first, last};
    std::vector<char32_t> chars;
    while (chars.size() < code_point_count) {
        const char32_t c = pick(rng);
        if (c < 0xD800 || c > 0xDFFF) chars.push_back(c);
    }
    return chars;
}

void run_escape_char(benchmark::State& state, const std::vector<char32_t>& chars) {
    for (auto _ : state) {
        for (const char32_t c : chars)
            benchmark::DoNotOptimize(pexora::escape_char(c, true, false, true).is_escaped());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(chars.size()));
}

const bool registered = [] {
    struct Input {
        const char* name;
        char32_t first, last;
    };
    for (const Input& in :
         {Input{"escape_char/latin_1", 0xA0, 0xFF}, Input{"escape_char/bmp", 0x100, 0xFFFF},
          Input{"escape_char/cjk", 0x4E00, 0x9FFF}, Input{"escape_char/all", 0x80, 0x10FFFF}}) {
        const std::vector<char32_t> chars = code_points(in.first, in.last);
        bench::add_row(bench::row_name(in.name, "pexora"),
                       [chars](benchmark::State& s) { run_escape_char(s, chars); });
    }
    return true;
}();

}  // namespace
