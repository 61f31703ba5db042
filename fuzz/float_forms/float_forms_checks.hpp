#pragma once

// Fuzz target 1: binary64 bit patterns through the shortest digit methods and both forms.
//
// The input is read as little-endian 8-byte bit patterns (a short last one padded with zeros),
// at most `max_values_per_input` of them; each is checked with its two neighbours one unit in the
// last place away.
//
// Not covered yet: binary32 values and fixed precisions ("{:.3}"), which the float forms do not
// offer yet. When they land, this target reads a precision byte per value and checks the text
// against the correctly rounded one.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace pexora::fuzz {

inline constexpr std::size_t max_values_per_input = 64;

// Yields an empty text when every check passes, otherwise what failed, with the bit pattern.
[[nodiscard]] std::string check_float_forms(std::span<const std::uint8_t> input);

}  // namespace pexora::fuzz
