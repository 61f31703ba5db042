#pragma once

// The process-wide standard-output handle: its lock, its line buffer, and the one operation that
// takes bytes from a rendering.

#include <cstdint>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/console/line_buffer.hpp"
#include "pexora/console/recursive_lock.hpp"

namespace pexora::detail {

class BlockSink;
class StdoutSink;

class StdoutHandle {
public:
    explicit StdoutHandle(std::size_t capacity) : buffer{capacity} {}

    // Sends `bytes` to standard output, holding `lock`: whole lines up to the last line feed go
    // out now (straight from `bytes` when nothing is waiting), the rest waits in the buffer.
    // A piece inside a line is appended inline: no write can happen then, so nothing could see
    // the writing flag set, and it is only checked.
    IoResult write_all(std::string_view bytes) {
        const std::size_t line_end = last_line_feed(bytes);
        if (line_end == no_line_feed && writing == 0 && buffer.append_within_line(bytes)) return {};
        return write_all_flagged(bytes, line_end);
    }

    RecursiveLock lock;
    // 0 when idle, -1 while one `write_all` runs; entering `write_all` again is a bug.
    std::int64_t writing = 0;
    LineBuffer buffer;
    // The block-buffered writer of the thread holding `lock`, while one lives (see BufferedStdout).
    BlockSink* bulk = nullptr;
    // The sink of the innermost `print` rendering on the thread holding `lock`, if any. Its window
    // may hold bytes that `buffer` does not count yet: whoever else touches `buffer` calls
    // `settle_print_window` first.
    StdoutSink* print_sink = nullptr;

    // Counts the bytes the rendering `print` put into its window and withdraws the window; the
    // sink offers it again at its next call. The caller holds `lock`.
    void settle_print_window() noexcept;

private:
    static constexpr std::size_t no_line_feed = std::string_view::npos;
    // Pieces are mostly a few bytes long, for which a plain loop beats a call into the C library.
    static constexpr std::size_t short_piece = 16;

    // The index of the last line feed in `bytes`, or `no_line_feed`.
    [[nodiscard]] static std::size_t last_line_feed(std::string_view bytes) noexcept {
        if (bytes.size() > short_piece) return last_line_feed_in_long(bytes);
        for (std::size_t i = bytes.size(); i-- > 0;) {
            if (bytes[i] == '\n') return i;
        }
        return no_line_feed;
    }
    [[nodiscard]] static std::size_t last_line_feed_in_long(std::string_view bytes) noexcept;

    IoResult write_all_flagged(std::string_view bytes, std::size_t line_end);
    IoResult write_lines_then_tail(std::string_view bytes, std::size_t line_end) noexcept;
    IoResult write_lines(std::string_view lines) noexcept;
};

// The handle, made on first use with a 1024-byte buffer. Never destroyed.
[[nodiscard]] StdoutHandle& stdout_handle();

// For the end of the run: the handle, or, when no `print` ever made it, a new one with an
// unbuffered (capacity 0) buffer, in which case `made_now` is set.
[[nodiscard]] StdoutHandle& stdout_handle_at_exit(bool& made_now);

}  // namespace pexora::detail
