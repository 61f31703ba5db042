#pragma once

// Fuzz target 2: arbitrary bytes made into a text, through both forms of texts.
//
// The first byte picks how the rest becomes a text: with bit 1 set, the bytes are the text as
// they are, well-formed UTF-8 or not; otherwise, even, the bytes are decoded strictly and every
// byte that does not start a well-formed character becomes U+FFFD; odd, every three bytes name
// one scalar value (their number modulo 0x110000, a surrogate moved past the surrogates), which
// reaches the far planes and the private-use and unassigned ranges easily.
//
// The debug form must unescape to the text, with its runs slices of it; the display form must
// write only well-formed UTF-8: the text itself in one call when it is valid, and otherwise the
// text with each maximal subpart replaced by U+FFFD, as a reference written here from the
// definition (no decoder of the library) computes it.

#include <cstdint>
#include <span>
#include <string>

namespace pexora::fuzz {

// Yields an empty text when every check passes, otherwise what failed.
[[nodiscard]] std::string check_text_debug(std::span<const std::uint8_t> input);

// The text the checks render for `input`.
[[nodiscard]] std::string text_of_input(std::span<const std::uint8_t> input);

}  // namespace pexora::fuzz
