#include "pexora/console/stdout_handle.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>

#include "pexora/console/backtrace.hpp"
#include "pexora/console/failure_exit.hpp"
#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/stdout_sink.hpp"
#include "pexora/console/write_raw.hpp"

namespace pexora::detail {
namespace {

// Storage for the handle that is never destroyed, so that output still works from destructors
// and exit handlers that run after static destruction has begun.
union HandleStorage {
    HandleStorage() {}
    ~HandleStorage() {}
    StdoutHandle handle;
};
HandleStorage storage;
// Set once the handle is made, so that every `print` after the first finds it with one load
// instead of going through the guard of the static below.
std::atomic<bool> handle_ready{false};

// The first caller makes the handle with its capacity; a concurrent one waits for it. A static
// local rather than std::call_once: its guard wakes waiters only when there are some, where
// call_once makes a wake-up system call at every start.
StdoutHandle& make_once(std::size_t capacity, bool& made_now) {
    made_now = false;
    [[maybe_unused]] static const bool made = [&] {
        // Before the buffer's allocation, whose failure report may need a backtrace.
        prime_backtrace();
        new (&storage.handle) StdoutHandle{capacity};
        register_exit_hook();
        handle_ready.store(true, std::memory_order_release);
        made_now = true;
        return true;
    }();
    return storage.handle;
}

constexpr std::string_view nested_write_message = "standard output was written from inside a write to it";

class WritingFlag {
public:
    explicit WritingFlag(std::int64_t& flag) noexcept : flag_{flag} { flag_ = -1; }
    WritingFlag(const WritingFlag&) = delete;
    WritingFlag& operator=(const WritingFlag&) = delete;
    ~WritingFlag() { flag_ = 0; }

private:
    std::int64_t& flag_;
};

}  // namespace

std::size_t StdoutHandle::last_line_feed_in_long(std::string_view bytes) noexcept {
    const void* found = ::memrchr(bytes.data(), '\n', bytes.size());
    return found == nullptr ? no_line_feed : std::size_t(static_cast<const char*>(found) - bytes.data());
}

IoResult StdoutHandle::write_all_flagged(std::string_view bytes, std::size_t line_end) {
    if (writing != 0) fatal_failure(Arguments::from_str(nested_write_message));
    const WritingFlag flag{writing};
    return write_lines_then_tail(bytes, line_end);
}

IoResult StdoutHandle::write_lines_then_tail(std::string_view bytes, std::size_t line_end) noexcept {
    if (line_end == no_line_feed) {
        if (buffer.ends_with_line_feed()) {
            if (IoResult flushed = buffer.flush_buffer(); flushed.is_error()) return flushed;
        }
        return buffer.buffer_write(bytes);
    }
    if (IoResult written = write_lines(bytes.substr(0, line_end + 1)); written.is_error()) return written;
    const std::string_view tail = bytes.substr(line_end + 1);
    return tail.empty() ? IoResult{} : buffer.buffer_write(tail);  // an empty tail changes nothing
}

// Nothing waiting: the lines go out straight from the caller's bytes, without a copy.
IoResult StdoutHandle::write_lines(std::string_view lines) noexcept {
    if (buffer.empty()) {
        const IoResult written = write_raw(stdout_descriptor, lines);
        return written.is_os_error(EBADF) ? IoResult{} : written;
    }
    if (IoResult buffered = buffer.buffer_write(lines); buffered.is_error()) return buffered;
    return buffer.flush_buffer();
}

void StdoutHandle::settle_print_window() noexcept {
    if (print_sink != nullptr) print_sink->close_window();
}

StdoutHandle& stdout_handle() {
    if (handle_ready.load(std::memory_order_acquire)) return storage.handle;
    bool made_now = false;
    return make_once(LineBuffer::print_capacity, made_now);
}

StdoutHandle& stdout_handle_at_exit(bool& made_now) { return make_once(0, made_now); }

}  // namespace pexora::detail
