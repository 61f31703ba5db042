// The float forms with a precision (exact fixed-precision digits), `g` and `a`, beside the C
// library's snprintf and std::to_chars on the same values, the long double forms beside
// snprintf's %Lf and %Lg, and the binary32 shortest forms beside std::to_chars, with the fast
// digit method's decline rate on binary32.

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_support.hpp"
#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/float/binary32.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"

namespace {

using MemorySink = bench::WrappingMemorySink<2048>;

constexpr std::size_t value_count = 4096;

// Magnitudes from 1e-5 to 1e7, as measurements printed with a few decimals look.
std::vector<double> moderate_values() {
    // The exponent is drawn uniformly, not the value, so each of the twelve decades gets about 341
    // of the 4096 values. Drawing the value itself would leave nearly all of them above 1e5.
    std::mt19937_64 rng{46};
    std::uniform_real_distribution<double> exponent{-5.0, 7.0};
    std::vector<double> values;
    while (values.size() < value_count)
        values.push_back(std::pow(10.0, exponent(rng)));
    return values;
}

// Same generator, seed and filter as the family of this name in bench/float_bench.cpp, so both
// programs measure the same 4096 values.
std::vector<double> random_bit_patterns() {
    std::mt19937_64 rng{42};
    std::vector<double> values;
    while (values.size() < value_count) {
        const double v = std::bit_cast<double>(rng());
        if (std::isfinite(v) && v != 0) values.push_back(v);
    }
    return values;
}

// Shared body of the rows with a precision. The precision is the row's first argument, so a
// registration that reaches this must supply one with Arg.
template <template <class> class Form>
void run_precision(benchmark::State& state, std::vector<double> (*family)()) {
    const auto values = family();
    MemorySink sink;
    // The options are fixed in the formatter once, before the timed loop, so the loop measures
    // formatting and not the setting up of options.
    pexora::Formatter f{sink, pexora::FormattingOptions{}.with_precision(std::uint16_t(state.range(0)))};
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(Form<double>::fmt(v, f));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// Display with a precision, paired below with snprintf's %.*f on the same family and arguments.
void BM_fixed(benchmark::State& state, std::vector<double> (*family)()) {
    run_precision<pexora::Display>(state, family);
}
// Paired with %.*e, where the precision counts digits after the point: 6 gives seven significant
// digits.
void BM_scientific(benchmark::State& state, std::vector<double> (*family)()) {
    run_precision<pexora::Exponent>(state, family);
}

// `g` (exact digits, rounded to P significant places) and `a` (hexadecimal, shortest).
void BM_general(benchmark::State& state, std::vector<double> (*family)()) {
    // Here the precision counts significant digits, so 6 gives at most six, one fewer than the
    // scientific rows at the same argument.
    run_precision<pexora::General>(state, family);
}

// No precision is set and state.range is not read, so this benchmark is registered without an Arg.
void BM_hex_float(benchmark::State& state, std::vector<double> (*family)()) {
    const auto values = family();
    MemorySink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(pexora::HexFloat<double>::fmt(v, f));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// The counterpart of BM_hex_float. to_chars writes no 0x prefix: 1.5 comes out as 1.8p+0.
void BM_to_chars_hex(benchmark::State& state, std::vector<double> (*family)()) {
    const auto values = family();
    char buffer[64];
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(
                std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::hex));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// The format must hold one `.*` and one double conversion, since the arguments are passed in that
// order: precision, then value.
void BM_snprintf(benchmark::State& state, std::vector<double> (*family)(), const char* format) {
    const auto values = family();
    // Large enough for the longest text registered: a value near -1.8e308 at two decimals takes a
    // sign, 309 digits, the point and 2 more, 313 characters and the terminator.
    char buffer[400];
    // The `*` in the format reads an int from the variable arguments, while state.range yields a
    // 64-bit integer, so the conversion is required.
    const int precision = int(state.range(0));
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, format, precision, v));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

std::vector<float> random_floats() {
    std::mt19937 rng{47};
    std::vector<float> values;
    while (values.size() < value_count) {
        // The generator's result type may be wider than 32 bits, and bit_cast demands equal sizes,
        // so the draw is narrowed to uint32_t first.
        const float v = std::bit_cast<float>(std::uint32_t(rng()));
        if (std::isfinite(v) && v != 0) values.push_back(v);
    }
    return values;
}

// The values stay float all the way. Widened to double, 0.1f would need the digits
// 0.10000000149011612 to be told from its neighbours, instead of 0.1.
void BM_float_exponent_form(benchmark::State& state) {
    const auto values = random_floats();
    MemorySink sink;
    pexora::Formatter f{sink};
    for (auto _ : state) {
        for (float v : values)
            benchmark::DoNotOptimize(pexora::Exponent<float>::fmt(v, f));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

void BM_float_to_chars(benchmark::State& state) {
    const auto values = random_floats();
    char buffer[64];
    for (auto _ : state) {
        for (float v : values) {
            // The float overload is chosen by the type of `v`, and scientific notation matches the
            // exponent form it is compared with.
            benchmark::DoNotOptimize(
                std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// Over a million random binary32 bit patterns.
void BM_grisu3_decline_rate_binary32(benchmark::State& state) {
    std::mt19937 rng{48};
    std::size_t tried = 0, declined = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) {
            const float v = std::bit_cast<float>(std::uint32_t(rng()));
            // Only finite, nonzero values count as tried. About 1 pattern in 256 has the all-ones
            // exponent and is skipped, a larger share than in binary64.
            if (!std::isfinite(v) || v == 0) continue;
            ++tried;
            pexora::detail::DigitString digits;
            declined += !pexora::detail::grisu3_shortest(pexora::detail::decode(v), digits);
        }
    }
    // With nothing tried the counter becomes 0 / 1 = 0 rather than the NaN of 0 / 0.
    state.counters["declined_percent"] =
        100.0 * double(tried == 0 ? 0 : declined) / double(tried == 0 ? 1 : tried);
}

// long double (x87 extended): every precision form runs the exact method on big integers.
std::vector<long double> moderate_extended_values() {
    // The factor 1 + 2^-60 fits the 64-bit significand of x87 extended but not the 53 bits of
    // binary64. The magnitudes hardly move, yet a conversion that narrowed the values to double
    // would lose the added bits.
    std::vector<long double> values;
    for (const double v : moderate_values())
        values.push_back(static_cast<long double>(v) * (1.0L + 0x1p-60L));  // bits below binary64's
    return values;
}

// The long double counterpart of run_precision, which also needs the precision as the row's first
// argument.
template <template <class> class Form>
void BM_extended(benchmark::State& state) {
    const auto values = moderate_extended_values();
    MemorySink sink;
    pexora::Formatter f{sink, pexora::FormattingOptions{}.with_precision(std::uint16_t(state.range(0)))};
    for (auto _ : state) {
        for (long double v : values)
            benchmark::DoNotOptimize(Form<long double>::fmt(v, f));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// The format needs the L modifier, as in %.*Lf, because a long double is passed; without it the
// variable argument would be read as the wrong type.
void BM_snprintf_extended(benchmark::State& state, const char* format) {
    const auto values = moderate_extended_values();
    char buffer[400];
    const int precision = int(state.range(0));
    for (auto _ : state) {
        for (long double v : values)
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, format, precision, v));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(values.size()));
}

// Name replaces the name made from the template arguments. 17 significant digits are enough to
// tell any two binary64 values apart.
BENCHMARK_TEMPLATE(BM_extended, pexora::Display)->Name("BM_extended_fixed/moderate")->Arg(2)->Arg(17);
BENCHMARK_CAPTURE(BM_snprintf_extended, fixed_moderate, "%.*Lf")->Arg(2)->Arg(17);
BENCHMARK_TEMPLATE(BM_extended, pexora::General)->Name("BM_extended_general/moderate")->Arg(6)->Arg(17);
BENCHMARK_CAPTURE(BM_snprintf_extended, general_moderate, "%.*Lg")->Arg(6)->Arg(17);
// From here on a pexora row is followed by its C library counterpart with the same family and the
// same arguments; change both together or the pair no longer compares.
BENCHMARK_CAPTURE(BM_fixed, moderate, moderate_values)->Arg(2)->Arg(6)->Arg(17);
BENCHMARK_CAPTURE(BM_snprintf, fixed_moderate, moderate_values, "%.*f")->Arg(2)->Arg(6)->Arg(17);
// Values here reach 309 digits before the point, so these rows measure long output, unlike the
// moderate ones with at most 8.
BENCHMARK_CAPTURE(BM_fixed, random_bit_patterns, random_bit_patterns)->Arg(2);
BENCHMARK_CAPTURE(BM_snprintf, fixed_random_bit_patterns, random_bit_patterns, "%.*f")->Arg(2);
BENCHMARK_CAPTURE(BM_scientific, random_bit_patterns, random_bit_patterns)->Arg(6)->Arg(17);
BENCHMARK_CAPTURE(BM_snprintf, scientific_random_bit_patterns, random_bit_patterns, "%.*e")->Arg(6)->Arg(17);
BENCHMARK_CAPTURE(BM_general, moderate, moderate_values)->Arg(6)->Arg(17);
BENCHMARK_CAPTURE(BM_snprintf, general_moderate, moderate_values, "%.*g")->Arg(6)->Arg(17);
BENCHMARK_CAPTURE(BM_general, random_bit_patterns, random_bit_patterns)->Arg(6);
BENCHMARK_CAPTURE(BM_snprintf, general_random_bit_patterns, random_bit_patterns, "%.*g")->Arg(6);
// No Arg on these rows: neither function reads a precision.
BENCHMARK_CAPTURE(BM_hex_float, random_bit_patterns, random_bit_patterns);
BENCHMARK_CAPTURE(BM_to_chars_hex, random_bit_patterns, random_bit_patterns);
BENCHMARK(BM_float_exponent_form);
BENCHMARK(BM_float_to_chars);
// A single iteration, since the body itself loops over a million patterns.
BENCHMARK(BM_grisu3_decline_rate_binary32)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
