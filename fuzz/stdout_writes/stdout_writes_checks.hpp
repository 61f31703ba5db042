#pragma once

// Fuzz target 3: a sequence of pieces through the standard-output sink into the system-call
// seam, checked call by call against the write-pattern model, and against the bytes that
// arrive.
//
// Input: a capacity byte (mostly the 1024 of `print`; sometimes 0, the unbuffered state after
// exit, or a small capacity that reaches every buffer rule with short pieces), a script byte
// (below 128 no faults; otherwise 1 to 32 scripted write outcomes follow, one byte each), then
// pieces: a kind byte, a 2-byte length (0 to 3000, or 0 to 79 for short pieces) and a 2-byte
// position for each of its 0 to 7 line feeds; or a single character written with write_char.

#include <cstdint>
#include <span>
#include <string>

namespace pexora::fuzz {

inline constexpr std::size_t max_piece_length = 3000;
inline constexpr std::size_t max_pieces_per_input = 64;

// Yields an empty text when every check passes, otherwise what failed.
[[nodiscard]] std::string check_stdout_writes(std::span<const std::uint8_t> input);

}  // namespace pexora::fuzz
