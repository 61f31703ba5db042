#pragma once

// The shape shared by every chrono form's conversions: a text in which each '%' and the character
// after it is one conversion, and everything else is written as it is. `%%`, `%n` and `%t` (a
// '%', a newline, a tab) mean the same to every form; the other letters are each form's own.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

// The first letter after a '%' of `conversions` that is not one of `letters`, or '\0'. A '%'
// that ends the text has been refused by the reading of the placeholder's options and is passed over here.
[[nodiscard]] constexpr char first_unknown_conversion(std::string_view conversions,
                                                      std::string_view letters) noexcept {
    for (std::size_t i = 0; i + 1 < conversions.size(); ++i) {
        if (conversions[i] != '%') continue;
        const char letter = conversions[++i];
        bool known = false;
        for (const char l : letters)
            known = known || l == letter;
        if (!known) return letter;
    }
    return '\0';
}

// The text that `%%`, `%n` or `%t` stands for; empty for any other letter.
[[nodiscard]] constexpr std::string_view common_conversion(char letter) noexcept {
    switch (letter) {
        case '%': return "%";
        case 'n': return "\n";
        case 't': return "\t";
        default: return {};
    }
}

// Walks `conversions`, appending each run of plain text to `sink` and handing each conversion's
// letter to `convert(letter)` (a callable yielding `Result`), after `%%`, `%n` and `%t` are
// written. Stops at the first failure.
template <class Convert>
Result walk_conversions(TextSink& sink, std::string_view conversions, Convert&& convert) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        if (conversions[i] != '%' || i + 1 == conversions.size()) continue;
        if (i > run && !sink.append(conversions.substr(run, i - run))) return FormatError{};
        const char letter = conversions[++i];
        run = i + 1;
        const std::string_view common = common_conversion(letter);
        if (!(common.empty() ? convert(letter) : sink.append(common))) return FormatError{};
    }
    if (run < conversions.size()) return sink.append(conversions.substr(run));
    return success;
}

}  // namespace pexora::detail
