#pragma once

// Plain string literals as format strings: `format("{} items", n)`. The literal is checked while
// compiling against the argument types, with the same reading and the same check as a run-time
// string, and read again when the message is rendered (a `_fmt` string is compiled into a
// constant template instead, and nothing is read at run time). A string that is not a literal
// does not convert: it goes through `pexora::runtime(text)`.

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "pexora/fmt/core/format_check.hpp"
#include "pexora/fmt/core/format_string_error.hpp"
#include "pexora/fmt/core/runtime_format.hpp"

// The functions a faulty plain literal calls while compiling (a `_fmt` string's, of the same
// names, are in format_string_error.hpp). They are not constexpr, so the call is the compile
// error, and its name says what is wrong; `Argument` is the position of the argument at fault,
// `ArgumentType` its type, the offset that of the placeholder in the string. The templates have
// empty bodies, which never run: an argument type of internal linkage (one in an unnamed
// namespace) gives them internal linkage too, and a compiler may warn about such a function used
// and not defined.
namespace pexora::format_string_error {

void unmatched_open_brace(std::size_t offset);
void unmatched_close_brace(std::size_t offset);
void invalid_position(std::size_t offset);
void unknown_type(std::size_t offset);
void fill_without_alignment(std::size_t offset);
void fill_is_a_brace(std::size_t offset);
void fill_not_utf8(std::size_t offset);
void width_or_precision_over_65535(std::size_t offset);
void dot_without_precision(std::size_t offset);
void locale_specific_L_not_supported(std::size_t offset);
void dynamic_width_or_precision_reads_braces_or_a_position(std::size_t offset);
void no_argument_has_this_name(std::size_t offset);
void percent_ends_the_conversions_write_two_for_one(std::size_t offset);
void conversions_hold_no_braces(std::size_t offset);
void options_for_range_elements_is_taken_by_join(std::size_t offset);
// The letter of a conversion the argument's type lacks is this function's template argument.
template <char Letter>
void the_argument_type_has_no_conversion(std::size_t offset);
void the_argument_type_has_no_conversion_with_a_letter_outside_printable_ascii(std::size_t offset);
void position_with_no_argument(std::size_t offset);
template <std::size_t Argument, class ArgumentType>
void type_does_not_offer_the_form_of_this_placeholder(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void precision_given_to_a_form_that_takes_none(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void debug_hex_given_to_a_form_without_hexadecimal_digits(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void sign_given_to_a_form_that_writes_no_sign(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void zero_given_to_a_form_that_is_not_a_number(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void alternate_given_to_a_form_without_alternate_form(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void padding_given_to_a_form_that_does_not_pad(std::size_t /* offset */) {}
template <std::size_t Argument, class ArgumentType>
void width_or_precision_from_an_argument_that_is_not_an_integer(std::size_t /* offset */) {}

}  // namespace pexora::format_string_error

namespace pexora::detail {

consteval void report_syntax(FormatStringError error, std::size_t at) {
    namespace e = format_string_error;
    switch (error) {
        case FormatStringError::none: break;
        case FormatStringError::unmatched_open_brace: e::unmatched_open_brace(at); break;
        case FormatStringError::unmatched_close_brace: e::unmatched_close_brace(at); break;
        case FormatStringError::invalid_position: e::invalid_position(at); break;
        case FormatStringError::unknown_type: e::unknown_type(at); break;
        case FormatStringError::fill_without_alignment: e::fill_without_alignment(at); break;
        case FormatStringError::fill_is_brace: e::fill_is_a_brace(at); break;
        case FormatStringError::fill_not_utf8: e::fill_not_utf8(at); break;
        case FormatStringError::count_too_large: e::width_or_precision_over_65535(at); break;
        case FormatStringError::missing_precision: e::dot_without_precision(at); break;
        case FormatStringError::locale_specific: e::locale_specific_L_not_supported(at); break;
        case FormatStringError::invalid_dynamic_count:
            e::dynamic_width_or_precision_reads_braces_or_a_position(at);
            break;
        case FormatStringError::unknown_name: e::no_argument_has_this_name(at); break;
        case FormatStringError::incomplete_conversion:
            e::percent_ends_the_conversions_write_two_for_one(at);
            break;
        case FormatStringError::brace_in_conversions: e::conversions_hold_no_braces(at); break;
        case FormatStringError::options_for_range_elements:
            e::options_for_range_elements_is_taken_by_join(at);
            break;
    }
}

// The error function named for each printable ASCII letter ('!' to '~'), null for the others.
// Built once, so that the letter reported is all the error shows of it.
using ConversionReport = void (*)(std::size_t);
template <char... Offsets>
constexpr std::array<ConversionReport, 128> conversion_reports(std::integer_sequence<char, Offsets...>) {
    std::array<ConversionReport, 128> reports{};
    ((reports[std::size_t('!' + Offsets)] =
          &format_string_error::the_argument_type_has_no_conversion<char('!' + Offsets)>),
     ...);
    return reports;
}

consteval void report_conversion(char letter, std::size_t at) {
    constexpr auto reports = conversion_reports(std::make_integer_sequence<char, '~' - '!' + 1>{});
    const auto index = static_cast<unsigned char>(letter);
    if (index >= reports.size() || reports[index] == nullptr) {
        format_string_error::the_argument_type_has_no_conversion_with_a_letter_outside_printable_ascii(at);
    } else {
        reports[index](at);
    }
}

template <std::size_t I, class T>
consteval void report_option(Option option, std::size_t at) {
    namespace e = format_string_error;
    switch (option) {
        case Option::precision: e::precision_given_to_a_form_that_takes_none<I, T>(at); break;
        case Option::debug_hex: e::debug_hex_given_to_a_form_without_hexadecimal_digits<I, T>(at); break;
        case Option::sign_plus: e::sign_given_to_a_form_that_writes_no_sign<I, T>(at); break;
        case Option::zero_pad: e::zero_given_to_a_form_that_is_not_a_number<I, T>(at); break;
        case Option::alternate: e::alternate_given_to_a_form_without_alternate_form<I, T>(at); break;
        case Option::padding: e::padding_given_to_a_form_that_does_not_pad<I, T>(at); break;
    }
}

// Reports a fault that concerns argument `I`, of type `T`.
template <std::size_t I, class T>
consteval void report_argument_fault(const FormatStringFault& fault) {
    namespace e = format_string_error;
    if (fault.kind == FormatFaultKind::form_not_offered)
        e::type_does_not_offer_the_form_of_this_placeholder<I, T>(fault.offset);
    if (fault.kind == FormatFaultKind::option_ignored) report_option<I, T>(fault.option, fault.offset);
    if (fault.kind == FormatFaultKind::count_not_integer)
        e::width_or_precision_from_an_argument_that_is_not_an_integer<I, T>(fault.offset);
    if (fault.kind == FormatFaultKind::unknown_conversion) report_conversion(fault.conversion, fault.offset);
}

// The placeholder at `offset`.
struct PlaceholderAt {
    std::size_t offset = 0;
    PlaceholderSpec spec{};
    constexpr void literal(std::string_view) {}
    constexpr void end_literal() {}
    constexpr void placeholder(const PlaceholderSpec& p) {
        if (p.offset == offset) spec = p;
    }
};

// The argument a fault concerns: the placeholder's own, or for a count fault the count's.
constexpr std::uint32_t argument_at_fault(const PlaceholderSpec& p, std::span<const ArgumentShape> shapes,
                                          FormatFaultKind kind) {
    if (kind != FormatFaultKind::count_not_integer) return p.argument;
    if (p.width_argument != no_argument && !shapes[p.width_argument].is_count()) return p.width_argument;
    return p.precision_argument;
}

template <class... Ts>
consteval void report_fault(std::string_view text, std::span<const ArgumentShape> shapes,
                            std::span<const std::string_view> names, const FormatStringFault& fault) {
    if (fault.kind == FormatFaultKind::malformed) return report_syntax(fault.syntax, fault.offset);
    if (fault.kind == FormatFaultKind::missing_argument)
        return format_string_error::position_with_no_argument(fault.offset);
    PlaceholderAt at{fault.offset};
    (void)walk_format(text, at, names);
    const std::uint32_t position = argument_at_fault(at.spec, shapes, fault.kind);
    [&]<std::size_t... I>(std::index_sequence<I...>) consteval {
        ((position == I ? report_argument_fault<I, std::tuple_element_t<I, std::tuple<Ts...>>>(fault)
                        : void()),
         ...);
    }(std::index_sequence_for<Ts...>{});
}

// Every argument is used by some placeholder, width or precision, as for a `_fmt` string.
template <class... Ts>
consteval void check_every_argument_used(std::string_view text, std::span<const std::string_view> names) {
    constexpr std::size_t N = sizeof...(Ts);
    struct Uses {
        std::array<bool, N + 1> used{};
        constexpr void literal(std::string_view) {}
        constexpr void end_literal() {}
        constexpr void placeholder(const PlaceholderSpec& p) {
            for (const std::uint32_t position : {p.argument, p.width_argument, p.precision_argument}) {
                if (position < N) used[position] = true;
            }
        }
    } uses;
    (void)walk_format(text, uses, names);
    [&]<std::size_t... I>(std::index_sequence<I...>) consteval {
        ((uses.used[I] ? void() : format_string_error::argument_not_used<I, Ts>()), ...);
    }(std::index_sequence_for<Ts...>{});
}

template <class... Ts>
consteval void check_plain_literal(std::string_view text) {
    const std::array<ArgumentShape, sizeof...(Ts)> shapes{ArgumentShape::of<Ts>()...};
    const std::array<std::string_view, sizeof...(Ts)> names{ArgumentOf<Ts>::name...};
    if (const auto fault = check_format(text, std::span<const ArgumentShape>{shapes}, names)) {
        report_fault<Ts...>(text, shapes, names, *fault);
    }
    check_every_argument_used<Ts...>(text, names);
}

}  // namespace pexora::detail

namespace pexora {

// A plain string literal checked, while compiling, as the format string of arguments `Ts...`.
template <class... Ts>
class CheckedFormat {
public:
    template <std::size_t N>
    consteval CheckedFormat(const char (&text)[N]) : text_{text, N - 1} {  // NOLINT: implicit by design
        detail::check_plain_literal<Ts...>(text_);
    }

    // Any other text: not known while compiling, so it cannot be checked then.
    template <class S>
        requires(std::is_convertible_v<const S&, std::string_view> && !std::is_array_v<S>)
    CheckedFormat(const S&) {  // NOLINT: implicit by design
        static_assert(sizeof(S) == 0,
                      "format string: only a string literal is checked while compiling; wrap a string "
                      "known at run time as pexora::runtime(text), or write a literal with _fmt");
    }

    [[nodiscard]] constexpr std::string_view text() const noexcept { return text_; }

private:
    std::string_view text_;
};

// The parameter type of the entry points' plain-literal overloads; the argument types are
// deduced from the values only.
template <class... Ts>
using FormatText = CheckedFormat<std::type_identity_t<Ts>...>;

// Binds `values` to a checked plain literal.
template <class... Ts>
[[nodiscard]] constexpr RuntimeMessage<sizeof...(Ts)> format_args(FormatText<Ts...> format,
                                                                  const Ts&... values) noexcept {
    return RuntimeMessage<sizeof...(Ts)>{format.text(), true, values...};
}

template <class... Ts>
Result Formatter::write_fmt(FormatText<Ts...> format, const Ts&... values) {
    return write_fmt(format_args(format, values...));
}

// `write(sink, "{} items", n)`: a plain literal bound and rendered into `sink`.
template <class... Ts>
Result write(TextSink& sink, FormatText<Ts...> format, const Ts&... values) {
    return write(sink, format_args(format, values...));
}

}  // namespace pexora
