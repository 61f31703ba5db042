#pragma once

// The process-wide standard-output handle: its lock, its line buffer, and the one operation that
// takes bytes from a rendering.

#include <cstdint>
#include <string_view>

#include "console/io_error.hpp"
#include "console/line_buffer.hpp"
#include "console/recursive_lock.hpp"

namespace pexora::detail {

class StdoutHandle {
public:
    explicit StdoutHandle(std::size_t capacity) : buffer{capacity} {}

    // Sends `bytes` to standard output, holding `lock`: whole lines up to the last line feed go
    // out now (straight from `bytes` when nothing is waiting), the rest waits in the buffer.
    IoResult write_all(std::string_view bytes);

    RecursiveLock lock;
    // 0 when idle, -1 while one `write_all` runs; entering `write_all` again is a bug.
    std::int64_t writing = 0;
    LineBuffer buffer;

private:
    IoResult write_lines_then_tail(std::string_view bytes) noexcept;
    IoResult write_lines(std::string_view lines) noexcept;
};

// The handle, made on first use with a 1024-byte buffer. Never destroyed.
[[nodiscard]] StdoutHandle& stdout_handle();

// For the end of the run: the handle, or, when no `print` ever made it, a new one with an
// unbuffered (capacity 0) buffer, in which case `made_now` is set.
[[nodiscard]] StdoutHandle& stdout_handle_at_exit(bool& made_now);

}  // namespace pexora::detail
