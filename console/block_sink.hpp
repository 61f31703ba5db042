#pragma once

// The sink of block-buffered standard output: a large buffer that the formatting core fills
// through the sink's window, written to descriptor 1 only when full and when flushed.

#include <cstddef>
#include <optional>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

class BlockSink final : public TextSink {
public:
    // Allocates `capacity` bytes; a failed allocation is reported and aborts.
    explicit BlockSink(std::size_t capacity);
    BlockSink(const BlockSink&) = delete;
    BlockSink& operator=(const BlockSink&) = delete;
    ~BlockSink();

    // Reached only for a text the window cannot take: writes what is buffered, then buffers the
    // text, or writes it straight through when it is at least the whole capacity.
    Result write_str(std::string_view text) noexcept override;

    // Writes what is buffered. EBADF counts as written (the bytes are lost, as for `print`).
    // After a failed write the sink keeps the error and drops what it holds: every later text
    // fails, and a later flush has nothing to write and yields success, so that the failure is
    // reported by the call that met it (once) and nothing is written out of order after it.
    IoResult flush() noexcept;

    // The error of the failed write, if any.
    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

private:
    [[nodiscard]] std::string_view buffered() const noexcept;
    IoResult write_out(std::string_view bytes) noexcept;
    void reopen_window() noexcept;

    char* storage_;
    std::size_t capacity_;
    std::optional<IoError> error_;
};

}  // namespace pexora::detail
