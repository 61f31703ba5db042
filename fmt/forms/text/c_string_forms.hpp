#pragma once

// Display and debug forms of NUL-terminated texts (`const char*` and `char*`): the text up to
// its NUL, in the forms of `std::string_view`; `s` (the form `Text`) is the display form.
//
// A null pointer has no text. Its forms yield `FormatError` before making any sink call, so
// the placeholder writes nothing and the message stops there, as for any failing form: `print`
// then reports that a rendering operation failed, `write` hands the error to its caller. (A
// stand-in such as "(null)" would let a missing text pass for one that is there.)

#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/forms/text/text_debug_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"
#include "pexora/fmt/forms/text/text_options.hpp"

namespace pexora {

namespace detail {

// Renders the text at `text` with the view form `Form`; refuses a null pointer.
template <class Form>
Result fmt_c_string(const char* text, Formatter& f) {
    if (text == nullptr) return FormatError{};
    return Form::fmt(std::string_view{text}, f);
}

}  // namespace detail

template <>
struct Display<const char*> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const char* const& text, Formatter& f) {
        return detail::fmt_c_string<Display<std::string_view>>(text, f);
    }
};

template <>
struct Display<char*> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(char* const& text, Formatter& f) {
        return detail::fmt_c_string<Display<std::string_view>>(text, f);
    }
};

template <>
struct Debug<const char*> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(const char* const& text, Formatter& f) {
        return detail::fmt_c_string<Debug<std::string_view>>(text, f);
    }
};

template <>
struct Debug<char*> {
    static constexpr OptionSet honoured_options = detail::text_options;
    static Result fmt(char* const& text, Formatter& f) {
        return detail::fmt_c_string<Debug<std::string_view>>(text, f);
    }
};

template <>
struct Text<const char*> : Display<const char*> {};

template <>
struct Text<char*> : Display<char*> {};

}  // namespace pexora
