#include "pexora/console/file_print.hpp"

#include <cerrno>
#include <optional>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/console/print_failure.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

// Hands each piece to the stream's buffer; keeps the first error.
class FileSink final : public TextSink {
public:
    explicit FileSink(std::FILE* stream) noexcept : stream_{stream} {}

    Result write_str(std::string_view text) noexcept override {
        if (text.empty()) return success;
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stream_) == text.size()) return success;
        // A short count with no error number set (a stream not open for writing, on some C
        // libraries) still lost bytes.
        error_ = errno != 0 ? IoError::from_os_error(errno) : IoError::from_message(whole_buffer_not_written);
        return FormatError{};
    }

    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

private:
    std::FILE* stream_;
    std::optional<IoError> error_;
};

// Holds a stream's lock, so that no other thread's output lands inside the message.
class StreamLock {
public:
    explicit StreamLock(std::FILE* stream) noexcept : stream_{stream} { ::flockfile(stream_); }
    StreamLock(const StreamLock&) = delete;
    StreamLock& operator=(const StreamLock&) = delete;
    ~StreamLock() { ::funlockfile(stream_); }

private:
    std::FILE* stream_;
};

Result render_locked(std::FILE* stream, const Arguments& message, FileSink& sink) {
    const StreamLock locked{stream};
    return write(sink, message);
}

}  // namespace

void print(std::FILE* stream, const Arguments& message) {
    FileSink sink{stream};
    // The lock is released before a failure is reported, which may write to this very stream.
    const Result rendered = render_locked(stream, message, sink);
    const std::string_view name = stream == stdout   ? "stdout"
                                  : stream == stderr ? "stderr"
                                                     : "a stdio stream";
    detail::check_printed(rendered, sink.error(), Arguments::from_str(name));
}

}  // namespace pexora
