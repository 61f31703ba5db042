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
    for (T& value : values) value = draw(rng);
    return values;
}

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
    std::string text = point < 0 ? "0." + std::string(std::size_t(-point), '0') : "";
    for (int i = 0; i < digit_count; ++i) {
        if (i == point && point > 0) text += '.';
        if (i == 0 && point == 0) text += "0.";
        text += char('1' + std::uniform_int_distribution<int>{0, 8}(rng));
    }
    return std::strtod(text.c_str(), nullptr);
}

double whole_number(std::mt19937_64& rng) {
    const int digit_count = std::uniform_int_distribution<int>{1, 15}(rng);
    const double low = std::pow(10.0, digit_count - 1);
    return std::floor(std::uniform_real_distribution<double>{low, low * 10}(rng));
}

}  // namespace

const std::vector<std::int32_t>& random_i32() {
    static const auto values = draw_values<std::int32_t>(integer_count, [](auto& rng) { return std::int32_t(rng()); });
    return values;
}

const std::vector<std::int64_t>& random_i64() {
    static const auto values = draw_values<std::int64_t>(integer_count, [](auto& rng) { return std::int64_t(rng()); });
    return values;
}

const std::vector<std::int32_t>& integers_below_1000() {
    static const auto values = draw_values<std::int32_t>(integer_count, [](auto& rng) { return std::int32_t(rng() % 1000); });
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
