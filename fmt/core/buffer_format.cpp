#include "pexora/fmt/core/buffer_format.hpp"

#include <algorithm>

namespace pexora {

namespace {

constexpr bool is_continuation_byte(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte length of a sequence from its lead byte (1 for anything that leads no sequence).
constexpr std::size_t sequence_length(char lead) noexcept {
    const auto byte = static_cast<unsigned char>(lead);
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

}  // namespace

std::size_t whole_utf8_length(std::string_view bytes) noexcept {
    // The last sequence begins at most three bytes before the end.
    const std::size_t earliest = bytes.size() > 3 ? bytes.size() - 3 : 0;
    for (std::size_t lead = bytes.size(); lead > earliest; --lead) {
        if (is_continuation_byte(bytes[lead - 1])) continue;
        return lead - 1 + sequence_length(bytes[lead - 1]) > bytes.size() ? lead - 1 : bytes.size();
    }
    return bytes.size();
}

Result FixedBufferSink::write_str(std::string_view text) {
    if (truncated_) return FormatError{};
    const std::size_t room = buffer_.size() - size_;
    if (text.size() <= room) {
        std::copy(text.begin(), text.end(), buffer_.data() + size_);
        size_ += text.size();
        return success;
    }
    std::copy_n(text.begin(), room, buffer_.data() + size_);
    size_ = whole_utf8_length(std::string_view{buffer_.data(), buffer_.size()});
    truncated_ = true;
    return FormatError{};
}

FormatToResult format_to(std::span<char> buffer, const Arguments& message) {
    FixedBufferSink sink{buffer};
    const Result rendered = write(sink, message);
    return FormatToResult{sink.size(), sink.truncated(), rendered};
}

}  // namespace pexora
