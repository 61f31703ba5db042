/*
 * Turns a format string fault into fixed English text. The public method picks by the fault's
 * kind, and for two kinds passes a second field, `syntax` or `option`, to a helper that picks the
 * sentence. Each path returns a view of a string literal, so nothing is allocated and the text
 * stays valid after the fault object is gone. The offset and the conversion letter are not worked
 * into the text, so a caller who wants them shown must add them.
 */
#include "pexora/fmt/core/format_string_fault.hpp"

namespace pexora {
namespace {

using detail::FormatStringError;

std::string_view syntax_text(FormatStringError error) noexcept {
    switch (error) {
        // Leaves the switch for the general text at the end. A default-constructed fault comes
        // this way: its kind is `malformed` and its syntax `none`, which gives "malformed format
        // string".
        case FormatStringError::none: break;
        case FormatStringError::unmatched_open_brace: return "'{' has no matching '}'";
        case FormatStringError::unmatched_close_brace: return "'}' has no matching '{'";
        case FormatStringError::invalid_position:
            return "a position must be a decimal number up to 65535, with no leading zero, or a name";
        case FormatStringError::unknown_type: return "unknown type";
        case FormatStringError::fill_without_alignment:
            return "a fill character must be followed by an alignment";
        case FormatStringError::fill_is_brace: return "the fill character may be anything but '{' and '}'";
        case FormatStringError::fill_not_utf8: return "the fill character is not valid UTF-8";
        case FormatStringError::count_too_large: return "a width or precision must be at most 65535";
        case FormatStringError::missing_precision: return "'.' must be followed by a precision";
        case FormatStringError::locale_specific:
            return "'L' is not supported: formatting is locale-independent";
        case FormatStringError::invalid_dynamic_count:
            return "a width or precision from an argument reads '{}' or '{N}'";
        case FormatStringError::unknown_name: return "no argument has the name a placeholder gives";
        case FormatStringError::incomplete_conversion: return "a '%' ends the conversions";
        case FormatStringError::brace_in_conversions: return "conversions hold no '{' or '}'";
        case FormatStringError::options_for_range_elements:
            return "a range takes no options for its elements ('{::x}'); pexora::join(range, \", \") does";
    }
    // With no `default` label above, compilers can warn when a new enumerator has no text.
    return "malformed format string";
}

// Each text names the option concerned, since the caller adds nothing to it: `Option::zero_pad`
// gives "the argument's form is not a number ('0')".
std::string_view option_text(Option option) noexcept {
    switch (option) {
        case Option::padding: return "the argument's form does not pad (fill, alignment, width)";
        case Option::precision: return "the argument's form takes no precision";
        case Option::sign_plus: return "the argument's form writes no sign";
        case Option::alternate: return "the argument's form has no alternate form ('#')";
        case Option::zero_pad: return "the argument's form is not a number ('0')";
        case Option::debug_hex: return "the argument's debug form writes no hexadecimal digits";
    }
    return "the argument's form ignores an option";
}

}  // namespace

std::string_view FormatStringFault::what() const noexcept {
    switch (kind) {
        case FormatFaultKind::malformed: return syntax_text(syntax);
        case FormatFaultKind::missing_argument: return "a placeholder refers to a position with no argument";
        case FormatFaultKind::form_not_offered:
            return "the argument's type does not offer the form asked for";
        // `option` is read for this kind alone. It starts as `Option::padding`, so code that
        // reports an ignored option must set it, or the text speaks of padding.
        case FormatFaultKind::option_ignored: return option_text(option);
        case FormatFaultKind::count_not_integer:
            return "a width or precision is taken from an argument that is not an integer";
        case FormatFaultKind::count_out_of_range:
            return "a width or precision from an argument is negative or over 65535";
        case FormatFaultKind::unknown_conversion:
            return "the argument's type has no such conversion ('%' and a letter)";
    }
    // Every named kind has returned by now; this covers a value cast from outside the enumeration,
    // where running off the end would be undefined behaviour.
    return "format string fault";
}

}  // namespace pexora
