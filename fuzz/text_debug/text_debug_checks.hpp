#pragma once

// Fuzz target 2: arbitrary bytes made into valid UTF-8, through the debug form of texts.
//
// The first byte picks how the rest becomes a text: even, the bytes are decoded strictly and
// every byte that does not start a well-formed character becomes U+FFFD; odd, every three bytes
// name one scalar value (their number modulo 0x110000, a surrogate moved past the surrogates),
// which reaches the far planes and the private-use and unassigned ranges easily.

#include <cstdint>
#include <span>
#include <string>

namespace pexora::fuzz {

// Yields an empty text when every check passes, otherwise what failed.
[[nodiscard]] std::string check_text_debug(std::span<const std::uint8_t> input);

// The valid UTF-8 text the checks render for `input`.
[[nodiscard]] std::string text_of_input(std::span<const std::uint8_t> input);

}  // namespace pexora::fuzz
