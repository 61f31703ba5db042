#pragma once

// Names in a compiled format string (`"{name} {:>{width}}"_fmt`). The names are known only with
// the argument types, while a compiled template is made from the string alone, so the string is
// first rewritten with each name replaced by the position of the argument of that name: the
// rewritten string is a positional one, compiled and checked as any other, and renders as the
// named one would.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "pexora/fmt/core/format_spec.hpp"

namespace pexora::detail {

// Writes `s` to `out` (when not null) with each name that opens a placeholder or a dynamic count
// replaced by the decimal position of the first of `names` equal to it; yields the length
// written. A name that no argument has is kept, so that the positional string's own check
// reports it; doubled braces outside placeholders are literal text and are kept as they are.
constexpr std::size_t names_to_positions(std::string_view s, std::span<const std::string_view> names,
                                         char* out) noexcept {
    std::size_t length = 0;
    const auto put = [&](char c) {
        if (out != nullptr) out[length] = c;
        ++length;
    };
    const auto put_position = [&](std::size_t position) {
        char digits[8]{};  // a position has at most 5 digits (it is at most max_position)
        std::size_t count = 0;
        do {
            digits[count++] = char('0' + position % 10);
            position /= 10;
        } while (position > 0);
        while (count > 0)
            put(digits[--count]);
    };
    std::size_t depth = 0;  // 1 inside a placeholder, 2 inside its dynamic count
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i++];
        put(c);
        if (depth == 0 && (c == '{' || c == '}') && i < s.size() && s[i] == c) {
            put(s[i++]);
            continue;
        }
        if (c == '}' && depth > 0) --depth;
        if (c != '{') continue;
        ++depth;
        std::size_t end = i;
        if (end < s.size() && is_name_start(s[end])) {
            while (end < s.size() && is_name_char(s[end]))
                ++end;
        }
        const std::string_view name = s.substr(i, end - i);
        std::size_t position = 0;
        while (position < names.size() && (name.empty() || names[position] != name))
            ++position;
        if (position < names.size()) {
            put_position(position);
        } else {
            for (const char n : name)
                put(n);
        }
        i = end;
    }
    return length;
}

}  // namespace pexora::detail
