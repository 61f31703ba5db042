/*
 * Renders a message piece by piece into a stream's buffer and turns the outcome into the stream's
 * error bits. The sink remembers a refusal by the buffer, which lets `print` tell it (badbit) from
 * a form that failed by itself (failbit). Pieces accepted before a failure are not taken back.
 */
#include "pexora/fmt/ostream.hpp"

#include <streambuf>
#include <string_view>

#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {
namespace {

// Hands each piece to a stream buffer. A buffer that takes fewer bytes, or throws, ends the
// rendering; the exception stops here.
class StreamBufferSink final : public TextSink {
public:
    explicit StreamBufferSink(std::streambuf& buffer) noexcept : buffer_{buffer} {}

    Result write_str(std::string_view text) noexcept override {
        try {
            const auto size = static_cast<std::streamsize>(text.size());
            if (buffer_.sputn(text.data(), size) == size) return success;
        } catch (...) {
        }
        refused_ = true;
        return FormatError{};
    }

    [[nodiscard]] bool refused() const noexcept { return refused_; }

private:
    std::streambuf& buffer_;
    bool refused_ = false;
};

}  // namespace

void print(std::ostream& stream, const Arguments& message) {
    std::ios_base::iostate failure = std::ios_base::goodbit;
    {
        const std::ostream::sentry ready{stream};
        if (!ready) return;
        if (stream.rdbuf() == nullptr) {
            failure = std::ios_base::badbit;
        } else {
            StreamBufferSink sink{*stream.rdbuf()};
            const Result rendered = write(sink, message);
            // Tested before `rendered`, because a refusal also reaches the caller as a
            // `FormatError`.
            if (sink.refused()) {
                failure = std::ios_base::badbit;
            } else if (rendered.is_error()) {
                failure = std::ios_base::failbit;
            }
        }
        stream.width(0);
    }
    // `setstate` throws if the stream's exception mask asks for it, so it waits until the width is
    // reset and the sentry destroyed.
    if (failure != std::ios_base::goodbit) stream.setstate(failure);
}

}  // namespace pexora
