// binary64 values to text into a memory sink, both forms, beside std::to_chars on the same
// inputs; and how often the fast digit method declines.

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"
#include "pexora/fmt/forms/float/shortest_digits.hpp"

namespace {

using MemorySink = bench::WrappingMemorySink<512>;

// Number of inputs each family returns. SetItemsProcessed multiplies passes by values.size(), so
// the reported rates are per value and not per pass over the 4096.
constexpr std::size_t value_count = 4096;

// The fixed seed gives the same inputs on each run. Uniform bits spread the binary exponent evenly
// over its whole range, so very large and very small magnitudes are as common as those near 1.
std::vector<double> random_bit_patterns() {
    std::mt19937_64 rng{42};
    std::vector<double> values;
    while (values.size() < value_count) {
        const double v = std::bit_cast<double>(rng());
        // Zero, infinity and NaN are drawn again, because the benchmarks hand values straight to
        // the digit methods. The loop counts accepted values, so the vector still ends at exactly
        // 4096.
        if (std::isfinite(v) && v != 0) values.push_back(v);
    }
    return values;
}

// Up to 7 significant digits and a moderate exponent, as numbers typed by people look.
std::vector<double> short_decimals() {
    std::mt19937_64 rng{43};
    std::vector<double> values;
    while (values.size() < value_count) {
        // A whole number from 1 to 9999999 with an exponent from -14 to 6: a draw of 20 gives 20 -
        // 14 = 6, a draw of 0 gives -14. The cast to int comes before the subtraction, which would
        // wrap around in the generator's unsigned type.
        const std::string text =
            std::to_string(1 + rng() % 9999999) + "e" + std::to_string(int(rng() % 21) - 14);
        values.push_back(std::strtod(text.c_str(), nullptr));
    }
    return values;
}

// Integers from 0 to 999999999, far below 2^53, so the conversion to double is exact.
std::vector<double> whole_numbers() {
    std::mt19937_64 rng{44};
    std::vector<double> values;
    while (values.size() < value_count)
        values.push_back(double(rng() % 1000000000));
    return values;
}

using Family = std::vector<double> (*)();

template <template <class> class Form>
void BM_pexora(benchmark::State& state, Family family) {
    // The inputs are made before the timed loop, so generating them costs the measurement nothing.
    const auto values = family();
    MemorySink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(Form<double>::fmt(v, f));
        // Cleared once per pass, so the text of 4096 values goes into the sink between two clears.
        sink.clear();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// With no format given, to_chars picks the shorter of fixed and scientific notation: 1234 stays
// 1234, while 100000 becomes 1e+05.
void BM_to_chars(benchmark::State& state, Family family) {
    const auto values = family();
    char buffer[64];
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, v));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// Scientific notation is forced here, so 1234 becomes 1.234e+03 and no choice between notations is
// made.
void BM_to_chars_scientific(benchmark::State& state, Family family) {
    const auto values = family();
    char buffer[64];
    for (auto _ : state) {
        for (double v : values) {
            benchmark::DoNotOptimize(
                std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// The digit methods alone; the fast one reports the share of values it declines.
void BM_grisu3(benchmark::State& state, Family family) {
    const auto values = family();
    pexora::detail::DigitString digits;
    std::size_t declined = 0;
    // An untimed pass does the counting, which keeps it out of the measured loop. A false return
    // means declined, so its negation adds 1.
    for (double v : values)
        declined += !pexora::detail::grisu3_shortest(pexora::detail::decode(v), digits);
    for (auto _ : state) {
        for (double v : values) {
            benchmark::DoNotOptimize(pexora::detail::grisu3_shortest(pexora::detail::decode(v), digits));
            // The digits come back through a reference, so they are made opaque as well; otherwise
            // the work of storing them could be optimized away.
            benchmark::DoNotOptimize(digits);
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
    state.counters["declined_percent"] = 100.0 * double(declined) / double(values.size());
}

// Digit generation as the forms use it: the fast method and its rare fallback.
void BM_shortest_digits(benchmark::State& state, Family family) {
    const auto values = family();
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(pexora::detail::shortest_digits(pexora::detail::decode(v)));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// Runs the method on every value, including those the fast one would have settled, so the row
// shows its full cost and not its share as a fallback.
void BM_dragon4(benchmark::State& state, Family family) {
    const auto values = family();
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(pexora::detail::dragon4_shortest(pexora::detail::decode(v)));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// The decline rate over a million random bit patterns, a steadier figure than 4096 values give.
void BM_grisu3_decline_rate_random_bits(benchmark::State& state) {
    std::mt19937_64 rng{45};
    std::size_t tried = 0, declined = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) {
            const double v = std::bit_cast<double>(rng());
            // Skipped patterns are left out of `tried` too. About 1 in 2048 has the exponent of
            // infinity or NaN, so roughly 500 of the million drop out of the percentage.
            if (!std::isfinite(v) || v == 0) continue;
            ++tried;
            pexora::detail::DigitString digits;
            declined += !pexora::detail::grisu3_shortest(pexora::detail::decode(v), digits);
        }
    }
    state.counters["declined_percent"] = 100.0 * double(declined) / double(tried);
}

// Every benchmark over every family, registered by name: "display/random_bit_patterns", ...
const bool registered = [] {
    const struct {
        const char* name;
        Family family;
    } families[] = {{"random_bit_patterns", random_bit_patterns},
                    {"short_decimals", short_decimals},
                    {"whole_numbers", whole_numbers}};
    for (const auto& family : families) {
        // The explicit pointer type lets a template such as BM_pexora<pexora::Display> be passed
        // by name. The family's function pointer is handed on by value, so nothing registered
        // refers to this local table.
        auto add = [&](const char* what, void (*run)(benchmark::State&, Family)) {
            benchmark::RegisterBenchmark((std::string(what) + "/" + family.name).c_str(), run, family.family);
        };
        add("display", BM_pexora<pexora::Display>);
        add("debug", BM_pexora<pexora::Debug>);
        add("to_chars", BM_to_chars);
        add("to_chars_scientific", BM_to_chars_scientific);
        add("shortest_digits", BM_shortest_digits);
        add("grisu3", BM_grisu3);
        add("dragon4", BM_dragon4);
    }
    // The value only gives the constant something to hold: its initialization does the
    // registering, before main runs the benchmarks.
    return true;
}();

// One iteration already covers a million patterns, so the library is kept from repeating it to
// fill its usual measuring time.
BENCHMARK(BM_grisu3_decline_rate_random_bits)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
