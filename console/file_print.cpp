#include "pexora/console/file_print.hpp"

#include <cerrno>
#include <optional>
#include <string_view>

#include "pexora/console/gathering_sink.hpp"
#include "pexora/console/io_error.hpp"
#include "pexora/console/print_failure.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

// Gathers a message's pieces in an area of its own and hands them to the stream's buffer in one
// call when the area is full and at the end: one call into the C library per message instead of
// one per piece. The first error is kept.
//
// The sinks of the messages the calling thread is rendering form a chain, innermost first, so
// that a rendering that prints to the same stream first hands over what the enclosing message
// has gathered, and the texts keep their order.
class FileSink final : public detail::GatheringSink {
public:
    explicit FileSink(std::FILE* stream) noexcept
        : GatheringSink{area_}, stream_{stream}, enclosing_{innermost} {
        innermost = this;
    }
    ~FileSink() { innermost = enclosing_; }

    // Gives what is gathered to the stream; false once a call has failed.
    bool hand_over() noexcept { return !error() && !write_gathered().is_error(); }

    // Hands over what the messages this thread is rendering into `stream` have gathered.
    static void hand_over_enclosing(std::FILE* stream) noexcept {
        for (FileSink* sink = innermost; sink != nullptr; sink = sink->enclosing_) {
            if (sink->stream_ == stream) (void)sink->hand_over();
        }
    }

private:
    IoResult put(std::string_view bytes) noexcept override {
        errno = 0;
        if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size()) return {};
        // A short count with no error number set (a stream not open for writing, on some C
        // libraries) still lost bytes.
        return errno != 0 ? IoError::from_os_error(errno) : IoError::from_message(whole_buffer_not_written);
    }

    static thread_local FileSink* innermost;

    std::FILE* stream_;
    FileSink* enclosing_;
    // Only the address is taken before the base is built; the bytes are written later.
    char area_[file_print_area];
};

thread_local FileSink* FileSink::innermost = nullptr;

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

// Renders `message` and hands the whole of it to the stream under the stream's lock.
Result render_locked(std::FILE* stream, const Arguments& message, FileSink& sink) {
    const StreamLock locked{stream};
    const Result rendered = write(sink, message);
    return sink.hand_over() ? rendered : Result{FormatError{}};
}

}  // namespace

void print(std::FILE* stream, const Arguments& message) {
    // Only a message this thread is rendering into the stream holds gathered text for it, and
    // this thread then holds the stream's lock already.
    FileSink::hand_over_enclosing(stream);
    FileSink sink{stream};
    // The lock is released before a failure is reported, which may write to this very stream.
    const Result rendered = render_locked(stream, message, sink);
    const std::string_view name = stream == stdout   ? "stdout"
                                  : stream == stderr ? "stderr"
                                                     : "a stdio stream";
    detail::check_printed(rendered, sink.error(), Arguments::from_str(name));
}

}  // namespace pexora
