#pragma once

// Display and debug forms of binary64 values, and their absolute value.
//
// Both forms write the shortest digits that read back to the same value. The display form
// never uses an exponent and writes no fraction digit the value does not need (7, 0.15,
// 1 followed by 21 zeros); the debug form writes at least one fraction digit (7.0) and
// switches to scientific notation at magnitudes of 1e16 and above or below 1e-4 (1e16,
// 9e-5). Negative values, negative zero and negative infinity carry a "-"; a NaN never does.
// Neither form allocates; a form fails only when the sink does.

#include <bit>
#include <cstdint>

#include "fmt/core/formatter.hpp"
#include "fmt/core/forms.hpp"
#include "fmt/core/honoured_options.hpp"

namespace pexora {

// Both forms honour no placeholder option yet: a format string that gives a double a width,
// precision or flag does not compile.
template <>
struct Display<double> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const double& value, Formatter& f);
};

template <>
struct Debug<double> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const double& value, Formatter& f);
};

// The value with its sign bit cleared and every other bit kept (a NaN stays a NaN).
[[nodiscard]] constexpr double abs(double value) noexcept {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) & ~(std::uint64_t{1} << 63));
}

}  // namespace pexora
