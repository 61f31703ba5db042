#pragma once

// The unit a duration's count is written with, from its period in seconds: the standard's
// suffixes (`ms`, `µs`, `min`, `h`, `d`, ...), `[N]s` for another whole number of seconds,
// `[N/D]s` for another fraction.

#include <array>
#include <cstdint>
#include <string_view>

namespace pexora::detail {

struct DurationUnit {
    std::string_view suffix;  // empty for a period with no suffix of its own
    std::intmax_t num;        // the reduced period
    std::intmax_t den;
};

struct NamedPeriod {
    std::intmax_t num;
    std::intmax_t den;
    std::string_view suffix;
};

inline constexpr std::array<NamedPeriod, 20> named_periods{{
    {1, 1'000'000'000'000'000'000, "as"},
    {1, 1'000'000'000'000'000, "fs"},
    {1, 1'000'000'000'000, "ps"},
    {1, 1'000'000'000, "ns"},
    {1, 1'000'000, "\u00b5s"},
    {1, 1'000, "ms"},
    {1, 100, "cs"},
    {1, 10, "ds"},
    {1, 1, "s"},
    {10, 1, "das"},
    {100, 1, "hs"},
    {1'000, 1, "ks"},
    {1'000'000, 1, "Ms"},
    {1'000'000'000, 1, "Gs"},
    {1'000'000'000'000, 1, "Ts"},
    {1'000'000'000'000'000, 1, "Ps"},
    {1'000'000'000'000'000'000, 1, "Es"},
    {60, 1, "min"},
    {3600, 1, "h"},
    {86400, 1, "d"},
}};

// The unit of the period `num / den`, which must be reduced (as `std::ratio::type` is).
[[nodiscard]] constexpr DurationUnit duration_unit(std::intmax_t num, std::intmax_t den) noexcept {
    for (const NamedPeriod& p : named_periods) {
        if (p.num == num && p.den == den) return {p.suffix, num, den};
    }
    return {{}, num, den};
}

}  // namespace pexora::detail
