/*
 * Rendered pieces reach the handle's line buffer either through `write_all` or by direct copies
 * into its free space, the window. Sinks form a stack through `print_sink`: a new one settles the
 * enclosing window, and its destructor hands it back. Copied bytes count only once the window is
 * closed, so closing precedes other uses of the buffer.
 */
#include "pexora/console/stdout_sink.hpp"

#include "pexora/fmt/core/utf8.hpp"

namespace pexora::detail {

StdoutSink::StdoutSink(StdoutHandle& handle) noexcept : handle_{handle}, enclosing_{handle.print_sink} {
    handle_.settle_print_window();
    handle_.print_sink = this;
    open_window();
}

StdoutSink::~StdoutSink() {
    // Counted first, so that the enclosing window starts after these bytes.
    close_window();
    handle_.print_sink = enclosing_;
    if (enclosing_ != nullptr) enclosing_->open_window();
}

// The buffer is exact between the calls: the window is counted before a piece goes to
// `write_all` and offered again, at the new fill level, after it.
Result StdoutSink::write_str(std::string_view text) noexcept {
    close_window();
    const IoResult written = handle_.write_all(text);
    open_window();
    if (!written.is_error()) return success;
    error_ = written.error();
    return FormatError{};
}

Result StdoutSink::write_char(char32_t c) noexcept {
    char bytes[max_utf8_length];
    return write_str(std::string_view{bytes, encode_utf8(c, bytes)});
}

void StdoutSink::close_window() noexcept {
    if (window_next() == nullptr) return;
    handle_.buffer.fill_to(window_next());
    set_window(nullptr, nullptr);
}

void StdoutSink::open_window() noexcept {
    const LineBuffer& buffer = handle_.buffer;
    // A waiting line feed must be flushed before more text, which only `write_all` does.
    if (handle_.writing != 0 || buffer.capacity() == 0 || buffer.ends_with_line_feed()) return;
    set_line_window(buffer.free_begin(), buffer.storage_end());
}

StdoutRendering render_to_stdout(StdoutHandle& handle, const Arguments& message) {
    if (message.is_literal_only()) {
        handle.settle_print_window();
        const IoResult written = handle.write_all(message.literal());
        if (handle.print_sink != nullptr) handle.print_sink->open_window();
        if (!written.is_error()) return {};
        return {true, written.error()};
    }
    StdoutSink sink{handle};
    if (!write(sink, message).is_error()) return {};
    // The error is empty when a value's own rendering failed, not a write.
    return {true, sink.error()};
}

}  // namespace pexora::detail
