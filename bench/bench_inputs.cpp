/*
 * Builds the number lists and texts that the benchmark rows render. Each public function keeps its
 * set in a function-local static: the first call fills it and later calls return a reference to
 * the same object. draw_values and text_from both start a fresh generator from the one seed, so a
 * set does not depend on which others were built before it.
 */
#include "bench/bench_inputs.hpp"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <random>

namespace bench {
namespace {

// One seed for every input set: the same values on every run and machine.
constexpr std::uint64_t input_seed = 20261222;

template <class T, class Draw>
std::vector<T> draw_values(std::size_t count, Draw draw) {
    std::mt19937_64 rng{input_seed};
    std::vector<T> values(count);
    for (T& value : values)
        value = draw(rng);
    return values;
}

// Reads 64 raw bits as a double and retries while the exponent field is all ones, about one draw
// in 2048. Zeros, subnormals and negative values are kept.
double finite_random_bits(std::mt19937_64& rng) {
    for (;;) {
        const double value = std::bit_cast<double>(rng());
        if (std::isfinite(value)) return value;
    }
}

// "ddd" with the point moved: `point` digits of the value lie before it (negative: zeros after it).
double short_decimal(std::mt19937_64& rng) {
    const int digit_count = int(std::uniform_int_distribution<int>{1, 6}(rng));
    const int point = int(std::uniform_int_distribution<int>{-3, digit_count}(rng));
    // With digits 123, a point of -3 gives "0.000123", 0 gives "0.123", 1 gives "1.23", and 3
    // gives "123" because the loop ends before i reaches point.
    std::string text = point < 0 ? "0." + std::string(std::size_t(-point), '0') : "";
    for (int i = 0; i < digit_count; ++i) {
        if (i == point && point > 0) text += '.';
        if (i == 0 && point == 0) text += "0.";
        // Digits run from 1 to 9, so no leading or trailing zero lowers the number of significant
        // digits.
        text += char('1' + std::uniform_int_distribution<int>{0, 8}(rng));
    }
    return std::strtod(text.c_str(), nullptr);
}

double whole_number(std::mt19937_64& rng) {
    const int digit_count = std::uniform_int_distribution<int>{1, 15}(rng);
    // Three digits give low = 100 and a draw from 100 up to 1000, then floored. Fifteen digits
    // stay below 2^53, where a double holds every whole number.
    const double low = std::pow(10.0, digit_count - 1);
    return std::floor(std::uniform_real_distribution<double>{low, low * 10}(rng));
}

// Characters drawn from `alphabet` (each a UTF-8 text) until the text reaches `text_size`.
std::string text_from(std::initializer_list<std::string_view> alphabet) {
    std::mt19937_64 rng{input_seed};
    std::uniform_int_distribution<std::size_t> pick{0, alphabet.size() - 1};
    std::string text;
    // Entries are appended whole so that no UTF-8 sequence is split: 4095 bytes plus a four-byte
    // entry end at 4099.
    while (text.size() < text_size)
        text += alphabet.begin()[pick(rng)];
    return text;
}

}  // namespace

const std::string& ascii_text() {
    static const std::string text = [] {
        std::string prose;
        while (prose.size() < text_size)
            prose += "A careful reader counts every byte that leaves the program. ";
        // The sentence has 60 bytes, so 69 copies make 4140, cut to exactly 4096; one-byte
        // characters allow a cut anywhere.
        prose.resize(text_size);
        return prose;
    }();
    return text;
}

const std::string& escape_heavy_text() {
    // Four of the twelve equally likely entries need an escape, about a third of the text.
    static const std::string text =
        text_from({"p", "q", "\"", "r", "s", "\n", "t", "u", "\\", "v", "w", "\t"});
    return text;
}

const std::string& mixed_text() {
    static const std::string text =
        text_from({"e", " ", "\u00e9", "\u00fc", "\u03c9", "\u0416", "\u6f22", "\u5b57", "\U0001F642", "k"});
    return text;
}

const std::string& accented_text() {
    static const std::string text =
        text_from({"caf\u00e9 ", "na\u00efve ", "\u00fcber ", "d\u00e9j\u00e0 ", "the ", "reader ", "counts ",
                   "every ", "word ", "of ", "plain ", "text "});
    return text;
}

const std::string& cyrillic_text() {
    static const std::string text = text_from({"\u043f", "\u0440", "\u0438", "\u0432", "\u0435", "\u0442",
                                               "\u043c", "\u043e", "\u0441", "\u043a", "\u0430", " ", ", "});
    return text;
}

const std::vector<std::int32_t>& random_i32() {
    // The cast keeps the low 32 bits of each draw, so entry i is the low half of entry i in
    // random_i64.
    static const auto values =
        draw_values<std::int32_t>(integer_count, [](auto& rng) { return std::int32_t(rng()); });
    return values;
}

const std::vector<std::int64_t>& random_i64() {
    static const auto values =
        draw_values<std::int64_t>(integer_count, [](auto& rng) { return std::int64_t(rng()); });
    return values;
}

const std::vector<std::int32_t>& integers_below_1000() {
    // The remainder is taken while the draw is still unsigned, so it cannot be negative.
    static const auto values =
        draw_values<std::int32_t>(integer_count, [](auto& rng) { return std::int32_t(rng() % 1000); });
    return values;
}

const std::vector<double>& random_bit_doubles() {
    static const auto values = draw_values<double>(double_count, finite_random_bits);
    return values;
}

const std::vector<double>& short_decimals() {
    static const auto values = draw_values<double>(double_count, short_decimal);
    return values;
}

const std::vector<double>& whole_numbers() {
    static const auto values = draw_values<double>(double_count, whole_number);
    return values;
}

}  // namespace bench
