#pragma once

// A small model of standard output's line buffer, written from the rules rather than from the
// console layer's code: which bytes leave in which write call, and what is left waiting.
//
//   a piece with no line feed:  flush first if the buffer ends in a line feed; then buffer it
//   a piece with line feeds:    up to the last one leaves now (straight from the piece when the
//                               buffer is empty, else appended and flushed); the rest is buffered
//   buffering n bytes with f free of capacity c:
//       n < f: appended; n > f: flush first; then n < c: appended, else written directly
//   EINTR repeats a call; a partial write is continued; EBADF counts as written (the rest is
//   dropped); 0 bytes written or any other error stops with that error.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/stdout_writes/write_script.hpp"

namespace pexora::fuzz {

// The error the model expects: an error number, or one of the two fixed messages.
struct ModelError {
    int number = 0;              // when not 0
    std::string_view message{};  // otherwise
    friend bool operator==(const ModelError&, const ModelError&) = default;
};
using ModelResult = std::optional<ModelError>;

struct ExpectedWrite {
    std::string bytes;
    bool from_piece;  // straight from the piece being written, not from the buffer
};

class WritePatternModel {
public:
    WritePatternModel(std::size_t capacity, WriteScript script)
        : capacity_{capacity}, script_{std::move(script)} {}

    // One piece handed to standard output.
    ModelResult write_piece(std::string_view bytes);

    std::vector<ExpectedWrite> writes;
    std::string arrived;  // the bytes the descriptor accepted, in order
    std::string buffer;   // the bytes waiting

private:
    ModelResult write_lines(std::string_view lines);
    ModelResult buffer_bytes(std::string_view bytes);
    ModelResult flush();
    ModelResult write_directly(std::string_view bytes);
    WriteReturn call(std::string_view bytes, bool from_piece);

    std::size_t capacity_;
    WriteScript script_;
};

}  // namespace pexora::fuzz
