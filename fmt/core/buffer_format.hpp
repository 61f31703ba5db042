#pragma once

// Formatting into a caller's fixed buffer: `format_to`. Nothing allocates; a text longer than
// the buffer is cut, never inside a UTF-8 sequence, and the result says so.

#include <cstddef>
#include <span>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

// What `format_to` did. The buffer holds `size` bytes of valid UTF-8 from its start (no NUL is
// added). `result` is success only when the whole text was written; it is `FormatError` when the
// text was cut (`truncated`) or when a rendering operation failed on its own (the buffer then
// holds the text written before the failure).
struct FormatToResult {
    std::size_t size = 0;
    bool truncated = false;
    Result result;
};

// The length of the longest start of `bytes` that does not end inside a UTF-8 sequence: `bytes`
// itself unless its last sequence lacks continuation bytes, which are then cut with their lead.
[[nodiscard]] std::size_t whole_utf8_length(std::string_view bytes) noexcept;

// A sink over a fixed buffer. Once a text does not fit, as much of it goes in as fits without
// splitting a UTF-8 sequence, the sink marks itself truncated and fails, which ends the
// rendering; every later call fails too.
class FixedBufferSink final : public TextSink {
public:
    explicit FixedBufferSink(std::span<char> buffer) noexcept : buffer_{buffer} {}

    Result write_str(std::string_view text) override;

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool truncated() const noexcept { return truncated_; }
    [[nodiscard]] std::string_view text() const noexcept { return {buffer_.data(), size_}; }

private:
    std::span<char> buffer_;
    std::size_t size_ = 0;
    bool truncated_ = false;
};

// Renders `message` into `buffer`.
[[nodiscard]] FormatToResult format_to(std::span<char> buffer, const Arguments& message);

template <FixedString S, class... Ts>
[[nodiscard]] FormatToResult format_to(std::span<char> buffer, FormatString<S> format, const Ts&... values) {
    return format_to(buffer, format_args(format, values...).message());
}

}  // namespace pexora
