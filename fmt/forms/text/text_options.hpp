#pragma once

// The options the text forms honour, and the scalar-value arithmetic they need for them.
//
// Both forms of a text take a width (with fill and alignment: left unless asked otherwise) and
// a precision, which keeps the first p scalar values of the text. Nothing else means anything
// for a text, so `{:+}` or `{:x?}` of one is a compile error.

#include <cstddef>
#include <string_view>

#include "fmt/core/honoured_options.hpp"

namespace pexora::detail {

inline constexpr OptionSet text_options{Option::padding, Option::precision};

[[nodiscard]] constexpr bool is_utf8_continuation(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The number of scalar values in `text` (valid UTF-8: its bytes that begin a character).
[[nodiscard]] constexpr std::size_t scalar_count(std::string_view text) noexcept {
    std::size_t count = 0;
    for (const char byte : text) count += is_utf8_continuation(byte) ? 0 : 1;
    return count;
}

// The first `count` scalar values of `text` (all of it when it has fewer). A cut never falls
// inside a character.
[[nodiscard]] constexpr std::string_view scalar_prefix(std::string_view text, std::size_t count) noexcept {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!is_utf8_continuation(text[i]) && count-- == 0) break;
    }
    return text.substr(0, i);
}

}  // namespace pexora::detail
