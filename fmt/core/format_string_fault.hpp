#pragma once

// What is wrong with a format string that is read at run time, and where: the first fault found,
// as a kind and the offset of the placeholder (or brace) at fault in the string. A fault is found
// before anything is written, so a message with a fault writes nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "pexora/fmt/core/format_spec.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

enum class FormatFaultKind : std::uint8_t {
    malformed,           // the string does not follow the grammar; `syntax` says how
    missing_argument,    // a placeholder, width or precision refers to a position with no argument
    form_not_offered,    // the argument's type does not offer the form the type letter asks for
    option_ignored,      // the argument's form would ignore an option; `option` says which
    count_not_integer,   // a width or precision is taken from an argument that is not an integer
    count_out_of_range,  // ... from an integer that is negative or over 65535
    unknown_conversion,  // the argument's chrono form lacks a conversion; `conversion` says which
};

struct FormatStringFault {
    FormatFaultKind kind = FormatFaultKind::malformed;
    detail::FormatStringError syntax = detail::FormatStringError::none;
    Option option = Option::padding;
    std::size_t offset = 0;
    char conversion = '\0';  // the letter after '%' of an `unknown_conversion`

    // The fault in words, without its offset.
    [[nodiscard]] std::string_view what() const noexcept;

    friend constexpr bool operator==(const FormatStringFault&, const FormatStringFault&) = default;
};

}  // namespace pexora
