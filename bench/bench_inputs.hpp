#pragma once

// The seeded inputs of the number cases. Every contender of a case formats the same values in
// the same order; each set is made once, on first use.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_support.hpp"

namespace bench {

// Integers: 4096 of each kind, so one pass stays in the first-level cache.
inline constexpr std::size_t integer_count = 4096;
const std::vector<std::int32_t>& random_i32();           // uniform over all bit patterns
const std::vector<std::int64_t>& random_i64();           // uniform over all bit patterns (mostly 19 digits)
const std::vector<std::int32_t>& integers_below_1000();  // uniform in 0..999

// Binary64 values: 65,536 of each kind.
inline constexpr std::size_t double_count = 65536;
// Uniform random bit patterns, redrawn when they fall on an infinity or a NaN.
const std::vector<double>& random_bit_doubles();
// Decimals of 1 to 6 significant digits with the point anywhere from 3 places before the first
// digit to just after the last (0.000123, 0.15, 3.3, 912), read with strtod.
const std::vector<double>& short_decimals();
// Whole numbers of 1 to 15 digits, so every one is exact.
const std::vector<double>& whole_numbers();

// Texts of about 4 KiB (a little more where the last character would not fit) of valid UTF-8.
inline constexpr std::size_t text_size = 4096;
const std::string& ascii_text();         // English prose, nothing to escape
const std::string& escape_heavy_text();  // one character in four is a quote, backslash, tab or line feed
const std::string& mixed_text();         // Latin, Greek, CJK and emoji letters with spaces
const std::string& accented_text();      // English and French words, one in three with an accented letter
const std::string& cyrillic_text();      // Cyrillic letters with spaces and commas, nothing to escape

// Registers one row per integer input for `contender`; `run(state, values)` is called with a
// `const std::vector<std::int32_t>&` or `const std::vector<std::int64_t>&`.
template <class Run>
void add_integer_rows(std::string_view contender, Run run) {
    add_row(row_name("integer/random_i32", contender), [run](benchmark::State& s) { run(s, random_i32()); });
    add_row(row_name("integer/random_i64", contender), [run](benchmark::State& s) { run(s, random_i64()); });
    add_row(row_name("integer/0_to_999", contender),
            [run](benchmark::State& s) { run(s, integers_below_1000()); });
}

// Registers one row per binary64 input for `contender`; `run(state, values)`.
template <class Run>
void add_double_rows(std::string_view contender, Run run) {
    add_row(row_name("float/random_bits", contender),
            [run](benchmark::State& s) { run(s, random_bit_doubles()); });
    add_row(row_name("float/short_decimals", contender),
            [run](benchmark::State& s) { run(s, short_decimals()); });
    add_row(row_name("float/whole_numbers", contender),
            [run](benchmark::State& s) { run(s, whole_numbers()); });
}

// Registers one row per text for `contender`; `run(state, text)`.
template <class Run>
void add_text_rows(std::string_view contender, Run run) {
    add_row(row_name("text/ascii", contender), [run](benchmark::State& s) { run(s, ascii_text()); });
    add_row(row_name("text/escapes", contender), [run](benchmark::State& s) { run(s, escape_heavy_text()); });
    add_row(row_name("text/mixed", contender), [run](benchmark::State& s) { run(s, mixed_text()); });
    add_row(row_name("text/accented", contender), [run](benchmark::State& s) { run(s, accented_text()); });
    add_row(row_name("text/cyrillic", contender), [run](benchmark::State& s) { run(s, cyrillic_text()); });
}

// Items per second over a run that formats every value of `values` once per iteration.
template <class Values>
void count_items(benchmark::State& state, const Values& values) {
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(values.size()));
}

// Bytes of input per second over a run that renders `text` once per iteration.
inline void count_bytes(benchmark::State& state, std::string_view text) {
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

}  // namespace bench
