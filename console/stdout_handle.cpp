#include "console/stdout_handle.hpp"

#include <cerrno>
#include <mutex>
#include <new>

#include "console/fatal_failure.hpp"
#include "console/write_raw.hpp"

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
std::once_flag handle_made;

StdoutHandle& make_once(std::size_t capacity, bool& made_now) {
    made_now = false;
    std::call_once(handle_made, [&] {
        new (&storage.handle) StdoutHandle{capacity};
        made_now = true;
    });
    return storage.handle;
}

constexpr std::string_view nested_write_message =
    "standard output was written from inside a write to it";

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

IoResult StdoutHandle::write_all(std::string_view bytes) {
    if (writing != 0) fatal_failure(Arguments::from_str(nested_write_message));
    const WritingFlag flag{writing};
    return write_lines_then_tail(bytes);
}

IoResult StdoutHandle::write_lines_then_tail(std::string_view bytes) noexcept {
    const std::size_t last_line_feed = bytes.rfind('\n');
    if (last_line_feed == std::string_view::npos) {
        if (buffer.ends_with_line_feed()) {
            if (IoResult flushed = buffer.flush_buffer(); flushed.is_error()) return flushed;
        }
        return buffer.buffer_write(bytes);
    }
    if (IoResult written = write_lines(bytes.substr(0, last_line_feed + 1)); written.is_error()) return written;
    return buffer.buffer_write(bytes.substr(last_line_feed + 1));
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

StdoutHandle& stdout_handle() {
    bool made_now = false;
    return make_once(LineBuffer::print_capacity, made_now);
}

StdoutHandle& stdout_handle_at_exit(bool& made_now) { return make_once(0, made_now); }

}  // namespace pexora::detail
