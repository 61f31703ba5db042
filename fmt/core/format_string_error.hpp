#pragma once

// The compile errors of faulty format strings. Each is a function declared here, never defined
// and not constexpr: a faulty string calls one while compiling, so that call is the first error,
// and the compiler writes the function's name and template arguments on that line. The name says
// what is wrong; the arguments say where and with what:
//   `_fmt` strings     `Placeholder`, the placeholder's text (from its '{' to its '}', at most
//                      `placeholder_words_limit` bytes), then `Argument`, the position at fault,
//                      and `ArgumentType`, its type;
//   plain literals     `Argument` and `ArgumentType` (the text of a plain literal is known only
//                      as a value while compiling, so it cannot be a template argument; the
//                      compiler shows the whole literal among the lines that lead to the error).
// For a `_fmt` string, an assertion with the fault in words and a hint follows the first error.
// The first error is made by calling one of these from the initialiser of a constexpr variable,
// or from a consteval function. Their bodies are empty and never run: an argument type of
// internal linkage gives them internal linkage too, and a compiler may warn about such a function
// used and not defined.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/format_spec.hpp"

namespace pexora::format_string_error {

// A text as a template argument, which the compiler writes out whole in an error.
template <std::size_t N>
struct Words {
    char text[N]{};
    constexpr explicit Words(std::string_view s) noexcept {
        for (std::size_t k = 0; k + 1 < N && k < s.size(); ++k)
            text[k] = s[k];
    }
};

// The most bytes of a placeholder an error quotes.
inline constexpr std::size_t placeholder_words_limit = 48;

// The errors of a faulty `_fmt` string. The plain literals' own, with the same names, are in
// checked_format.hpp.
template <detail::FormatStringError Fault, Words Placeholder>
void malformed_placeholder() {}
template <Words Placeholder, std::size_t Argument>
void position_with_no_argument() {}
template <std::size_t Argument, class ArgumentType>
void argument_not_used() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void width_or_precision_from_an_argument_that_is_not_an_integer() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void type_does_not_offer_the_form_of_this_placeholder() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void precision_given_to_a_form_that_takes_none() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void debug_hex_given_to_a_form_without_hexadecimal_digits() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void sign_given_to_a_form_that_writes_no_sign() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void zero_given_to_a_form_that_is_not_a_number() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void alternate_given_to_a_form_without_alternate_form() {}
template <Words Placeholder, std::size_t Argument, class ArgumentType>
void padding_given_to_a_form_that_does_not_pad() {}
// `Letter` is the letter after the '%' of a chrono conversion the argument's type lacks.
template <char Letter, Words Placeholder, std::size_t Argument, class ArgumentType>
void the_argument_type_has_no_conversion() {}

}  // namespace pexora::format_string_error
