#pragma once

// Display forms of texts (UTF-8 string slices): `pad` with the whole text, so a precision keeps
// the first p scalar values and a width pads with the fill (left-aligned unless asked
// otherwise). With neither, one `write_str` of the text. `s` (the form `Text`) is the same form.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/forms/text/text_options.hpp"

namespace pexora {

template <>
struct Display<std::string_view> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(std::string_view text, Formatter& f) { return f.pad(text); }
};

template <>
struct Display<std::string> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const std::string& text, Formatter& f) { return f.pad(text); }
};

// A character array, such as a string literal, is the text up to its first NUL (or all of it).
template <std::size_t N>
struct Display<char[N]> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const char (&text)[N], Formatter& f) {
        const std::size_t length = std::size_t(std::find(text, text + N, '\0') - text);
        return f.pad(std::string_view{text, length});
    }
};

template <>
struct Text<std::string_view> : Display<std::string_view> {};

template <>
struct Text<std::string> : Display<std::string> {};

template <std::size_t N>
struct Text<char[N]> : Display<char[N]> {};

}  // namespace pexora
