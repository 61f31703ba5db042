#pragma once

// Fuzz target 1: binary64 and binary32 bit patterns through the shortest digit methods, both
// forms, and the forms with a precision.
//
// The input is read as little-endian 8-byte bit patterns (a short last one padded with zeros),
// at most `max_values_per_input` of them. Each yields three values, every one checked with its
// two neighbours one unit in the last place away: the binary64 of those bits, the binary32
// nearest to it, and the binary32 of its low four bytes. The shortest digits of each value, by
// Grisu3 wherever it accepts and by Dragon4, agree with each other and are as many as
// std::to_chars writes for that type; the display and debug forms read back (strtod, strtof) to
// the same bits, in the right notation, and stop at a failing sink.
//
// Each 8-byte pattern also carries a precision (see precision_of in the .cpp): every finite
// value goes through "{:.p}" and "{:.pe}", which must equal the C library's "%.*f" and "%.*e" of
// the same value, and again at the precisions where rounding its exact value is a tie.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace pexora::fuzz {

inline constexpr std::size_t max_values_per_input = 64;

// Most patterns get a precision from 0 to small_precision_limit; one in about 25 gets one of
// the larger ones, up to max_precision (above 1074, the most fraction digits a binary64 has).
inline constexpr unsigned small_precision_limit = 40;
inline constexpr std::array<std::uint16_t, 10> large_precisions{41,  60,  100,  200,  340,
                                                                500, 767, 1074, 1100, 1200};
inline constexpr std::size_t max_precision = 1200;
static_assert(large_precisions.back() == max_precision);

// Yields an empty text when every check passes, otherwise what failed, with the bit pattern.
[[nodiscard]] std::string check_float_forms(std::span<const std::uint8_t> input);

}  // namespace pexora::fuzz
