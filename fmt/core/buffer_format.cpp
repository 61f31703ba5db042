#include "pexora/fmt/core/buffer_format.hpp"

#include <algorithm>

#include "pexora/fmt/core/utf8.hpp"

namespace pexora {

std::size_t whole_utf8_length(std::string_view bytes) noexcept {
    // The last sequence begins at most three bytes before the end.
    const std::size_t earliest = bytes.size() > 3 ? bytes.size() - 3 : 0;
    for (std::size_t lead = bytes.size(); lead > earliest; --lead) {
        if (detail::is_utf8_continuation(bytes[lead - 1])) continue;
        return decode_utf8_step(bytes.substr(lead - 1)).cut ? lead - 1 : bytes.size();
    }
    return bytes.size();
}

std::size_t FixedBufferSink::whole_length_when_full(std::string_view text) const noexcept {
    // The full buffer would hold the kept bytes and then the first `room` bytes of `text`;
    // `whole_utf8_length` looks at its last three bytes only, which may begin in the kept bytes.
    constexpr std::size_t looked_at = max_utf8_length - 1;
    const std::size_t room = buffer_.size() - size_;
    const std::size_t from_text = std::min(room, looked_at);
    const std::size_t from_kept = std::min(size_, looked_at - from_text);
    char tail[looked_at];
    std::copy_n(buffer_.data() + size_ - from_kept, from_kept, tail);
    std::copy_n(text.data() + room - from_text, from_text, tail + from_kept);
    const std::size_t tail_size = from_kept + from_text;
    return buffer_.size() - tail_size + whole_utf8_length(std::string_view{tail, tail_size});
}

Result FixedBufferSink::write_str(std::string_view text) noexcept {
    if (truncated_) {
        needed_ += text.size();
        return success;
    }
    if (text.size() <= window_room()) {
        std::copy(text.begin(), text.end(), window_next());
        commit(text.size());
        return success;
    }
    // Only the bytes that end at a whole character are copied: nothing past the size is touched.
    size_ = filled();
    needed_ = size_ + text.size();
    const std::size_t whole = whole_length_when_full(text);
    if (whole > size_) std::copy_n(text.data(), whole - size_, buffer_.data() + size_);
    size_ = whole;
    truncated_ = true;
    set_window(nullptr, nullptr);
    return success;
}

FormatToResult detail::format_to_result(const FixedBufferSink& sink, Result rendered) noexcept {
    const bool failed = rendered.is_error() || sink.truncated();
    return FormatToResult{sink.size(), sink.truncated(), failed ? Result{FormatError{}} : success,
                          sink.needed()};
}

FormatToResult format_to(std::span<char> buffer, const Arguments& message) {
    FixedBufferSink sink{buffer};
    return detail::format_to_result(sink, write(sink, message));
}

}  // namespace pexora
