#pragma once

// Formatting into a caller's fixed buffer: `format_to`. Nothing allocates; a text longer than
// the buffer is cut, never inside a UTF-8 sequence, and the result says so and how long the
// whole text is, so that a caller can size a buffer for it without rendering twice.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/typed_write.hpp"

namespace pexora {

// What `format_to` did. The buffer holds `size` bytes of valid UTF-8 from its start (no NUL is
// added) and not one byte past them is touched. `needed` is the length of the whole text (`size`
// unless it was cut): a cut text is still rendered to its end, counted but not kept. `result`
// is success only when the whole text was written; it is `FormatError` when the text was cut
// (`truncated`) or when a rendering operation failed on its own (the buffer then holds the text
// written before the failure, and `needed` counts that text only).
struct FormatToResult {
    std::size_t size = 0;
    bool truncated = false;
    Result result;
    std::size_t needed = 0;
};

// The length of the longest start of `bytes` that does not end inside a UTF-8 sequence: `bytes`
// itself unless it ends in the start of a well-formed sequence that lacks its last bytes, which
// is then cut. Bytes that could never complete a sequence are kept, as a maximal subpart of
// their own (see `decode_utf8_step`).
[[nodiscard]] std::size_t whole_utf8_length(std::string_view bytes) noexcept;

// A sink over a fixed buffer. Its free space is the sink's window, so the core copies pieces
// straight into the buffer; `write_str` is called for a piece that does not fit (or by a
// caller directly). Once a text does not fit, as much of it goes in as fits without splitting
// a UTF-8 sequence, the sink marks itself truncated and withdraws its window; from then on it
// keeps nothing and only counts. It never fails, so a rendering always runs to its end (or to
// the failure of a rendering operation of its own). Every piece is UTF-8 text (the `TextSink`
// contract, which every form of the library keeps), so a cut never reaches back into a piece
// already kept and no byte past the kept size is written; a form that broke the contract by
// splitting a character over two pieces would see the cut drop the first piece's bytes of it,
// which stay in the buffer past the size.
class FixedBufferSink final : public TextSink {
public:
    explicit FixedBufferSink(std::span<char> buffer) noexcept : buffer_{buffer} {
        set_window(buffer.data(), buffer.data() + buffer.size());
    }
    // The window points into the buffer at this sink's fill level; a copy would share it.
    FixedBufferSink(const FixedBufferSink&) = delete;
    FixedBufferSink& operator=(const FixedBufferSink&) = delete;

    Result write_str(std::string_view text) noexcept override;

    [[nodiscard]] std::size_t size() const noexcept { return truncated_ ? size_ : filled(); }
    [[nodiscard]] std::size_t needed() const noexcept { return truncated_ ? needed_ : filled(); }
    [[nodiscard]] bool truncated() const noexcept { return truncated_; }
    [[nodiscard]] std::string_view text() const noexcept { return {buffer_.data(), size()}; }

private:
    // The size the buffer keeps once `text`, which does not fit, has filled it: the buffer's
    // size less the start of a sequence cut at its end (which may have begun in an earlier text).
    [[nodiscard]] std::size_t whole_length_when_full(std::string_view text) const noexcept;

    [[nodiscard]] std::size_t filled() const noexcept {
        return static_cast<std::size_t>(window_next() - buffer_.data());
    }

    std::span<char> buffer_;
    std::size_t size_ = 0;    // once truncated, when the window is gone: the bytes kept
    std::size_t needed_ = 0;  // and the bytes counted
    bool truncated_ = false;
};

// Renders `message` into `buffer`.
[[nodiscard]] FormatToResult format_to(std::span<char> buffer, const Arguments& message);

namespace detail {

// What `format_to` reports of a rendering into `sink` that yielded `rendered`.
[[nodiscard]] FormatToResult format_to_result(const FixedBufferSink& sink, Result rendered) noexcept;

}  // namespace detail

// The same for a compiled string, rendered straight through the values' forms (typed_write.hpp)
// into a sink the compiler sees whole, so that each piece is copied into the buffer inline.
template <FixedString S, class... Ts>
[[nodiscard]] FormatToResult format_to(std::span<char> buffer, FormatString<S> format, const Ts&... values) {
    FixedBufferSink sink{buffer};
    const Result rendered = write(sink, format, values...);
    return detail::format_to_result(sink, rendered);
}

template <class... Ts>
[[nodiscard]] FormatToResult format_to(std::span<char> buffer, FormatText<Ts...> format,
                                       const Ts&... values) {
    return format_to(buffer, format_args(format, values...));
}

// `format_to` of a run-time string, and the fault that kept it from being rendered, if any (the
// buffer is then left untouched and the result is `FormatError`).
struct RuntimeFormatToResult : FormatToResult {
    std::optional<FormatStringFault> fault;
};

template <class... Ts>
[[nodiscard]] RuntimeFormatToResult format_to(std::span<char> buffer, RuntimeFormat format,
                                              const Ts&... values) {
    const auto message = format_args(format, values...);
    if (auto fault = message.fault()) return {{0, false, FormatError{}, 0}, fault};
    return {format_to(buffer, message), std::nullopt};
}

}  // namespace pexora
