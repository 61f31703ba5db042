#pragma once

// A width or precision taken from an argument (`{:{}}`, `{:.{1}}`): the argument must be one of
// the standard integer types (not `bool`, not a character type), and its value must lie in
// 0..65535, the range of a count written in the format string. A value out of that range is a
// rendering failure, found when the message is bound.

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "pexora/fmt/core/format_spec.hpp"

namespace pexora::detail {

template <class T>
concept CountType =
    std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
    !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

// `value` as a count, or nothing when it is negative or over `max_count`.
template <CountType T>
[[nodiscard]] constexpr std::optional<std::uint16_t> count_value(T value) noexcept {
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) return std::nullopt;
    }
    if (static_cast<std::make_unsigned_t<T>>(value) > max_count) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

}  // namespace pexora::detail
