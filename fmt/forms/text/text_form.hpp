#pragma once

// Display forms of texts (UTF-8 string slices): `pad` with the whole text, so a precision keeps
// the first p scalar values and a width pads with the fill (left-aligned unless asked
// otherwise). With neither, one `write_str` of the text. `s` (the form `Text`) is the same form.
//
// A text may hold any bytes. Where they are not well-formed UTF-8, each maximal subpart (see
// `decode_utf8_step`) is written as one U+FFFD, so a sink never receives invalid UTF-8; the
// well-formed runs between leave as slices of the text. Precision and width then count each
// replacement as one character.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/forms/text/text_options.hpp"

namespace pexora {

namespace detail {

// The display form of a text that may be ill-formed; exactly `f.pad(text)` when it is valid.
Result write_text(Formatter& f, std::string_view text);

// Writes the well-formed runs of `text` whole, one `write_str` each, and one `write_char(U+FFFD)`
// for each maximal subpart between them; no options apply. Also for text from the C library.
Result write_lossy_utf8(Formatter& f, std::string_view text);

}  // namespace detail

template <>
struct Display<std::string_view> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(std::string_view text, Formatter& f) { return detail::write_text(f, text); }
};

template <>
struct Display<std::string> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const std::string& text, Formatter& f) { return detail::write_text(f, text); }
};

// A character array, such as a string literal, is the text up to its first NUL (or all of it).
template <std::size_t N>
struct Display<char[N]> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const char (&text)[N], Formatter& f) {
        const std::size_t length = std::size_t(std::find(text, text + N, '\0') - text);
        return detail::write_text(f, std::string_view{text, length});
    }
};

template <>
struct Text<std::string_view> : Display<std::string_view> {};

template <>
struct Text<std::string> : Display<std::string> {};

template <std::size_t N>
struct Text<char[N]> : Display<char[N]> {};

}  // namespace pexora
