#pragma once

// Debug forms of texts (UTF-8 string slices): the text between double quotes, with the
// characters that `escape_char(c, true, false, true)` escapes replaced by their escapes.
// Writes: `write_char('"')`, then each run of unescaped characters as one `write_str` of a
// slice of the text itself (also when the run is empty), each escape in a `write_str` of its
// own, and a last `write_char('"')`. Allocates nothing; stops at the first `FormatError`.
//
// Options (the others are refused when the format string is compiled):
// - precision p: only the first p scalar values of the text are shown, cut before escaping, so
//   the output is always a whole quoted text and never ends inside an escape;
// - width: counts the scalar values of the whole output, quotes and escapes included; the fill
//   goes around it, left-aligned unless asked otherwise. The output is counted first, by the
//   same walk over runs and escapes that writes it, so nothing is held back or allocated.
// With neither, the calls are exactly those above.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/forms/text/text_options.hpp"

namespace pexora {

template <>
struct Debug<std::string_view> {
    static constexpr OptionSet honoured_options = detail::text_options;
    // `text` must be valid UTF-8.
    static Result fmt(std::string_view text, Formatter& f);
};

template <>
struct Debug<std::string> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const std::string& text, Formatter& f) { return Debug<std::string_view>::fmt(text, f); }
};

// A character array, such as a string literal, is the text up to its first NUL (or all of it),
// as in its display form.
template <std::size_t N>
struct Debug<char[N]> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const char (&text)[N], Formatter& f) {
        const std::size_t length = std::size_t(std::find(text, text + N, '\0') - text);
        return Debug<std::string_view>::fmt(std::string_view{text, length}, f);
    }
};

}  // namespace pexora
