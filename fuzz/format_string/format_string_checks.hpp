#pragma once

// Fuzz target 4: arbitrary bytes as a format string read at run time, against one fixed list of
// arguments of mixed types (an int, a double, a text, a bool, an unsigned, a char and a named
// unsigned `w`), so that positions, names, forms, options and dynamic counts all meet types
// that do and do not take them.
//
// The string lies in a heap block of exactly its length, so that a read past its end is caught
// by AddressSanitizer. A string with a fault must locate it at one of its braces, write nothing
// anywhere, and be reported alike by `format`, `format_to` and `formatted_size`; a sound string
// must render to the same text through every entry point, twice.

#include <cstdint>
#include <span>
#include <string>

namespace pexora::fuzz {

// Yields an empty text when every check passes, otherwise what failed.
[[nodiscard]] std::string check_format_string(std::span<const std::uint8_t> input);

}  // namespace pexora::fuzz
