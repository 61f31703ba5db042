// Rendering a message, the provided sink operations, and padding.

#include <algorithm>
#include <cstddef>

#include "fmt/core/formatter.hpp"
#include "fmt/core/text_sink.hpp"
#include "fmt/core/utf8.hpp"

namespace pexora {

Result write(TextSink& sink, const Arguments& message) {
    if (message.is_literal_only()) return sink.write_str(message.literal());

    Formatter formatter{sink};
    std::size_t next_position = 0;
    for (const Piece& piece : message.pieces()) {
        if (piece.is_literal()) {
            if (!sink.write_str(piece.text())) return FormatError{};
            continue;
        }
        const std::size_t position = piece.states_position() ? piece.position() : next_position;
        if (position >= message.args().size()) return FormatError{};
        // Every option is overwritten, so nothing carries over from an earlier placeholder.
        formatter.set_options(piece.options());
        if (!message.args()[position].fmt(formatter)) return FormatError{};
        next_position = position + 1;
    }
    return success;
}

Result TextSink::write_char(char32_t c) {
    char bytes[max_utf8_length];
    const std::size_t length = encode_utf8(c, bytes);
    return write_str(std::string_view{bytes, length});
}

Result TextSink::write_fmt(const Arguments& message) { return write(*this, message); }

namespace {

constexpr bool is_continuation_byte(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte length of the first `count` scalar values of valid UTF-8 `text` (all of it if shorter).
std::size_t prefix_bytes(std::string_view text, std::size_t count) noexcept {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (!is_continuation_byte(text[i]) && count-- == 0) break;
    }
    return i;
}

std::size_t scalar_count(std::string_view text) noexcept {
    return std::size_t(std::count_if(text.begin(), text.end(),
                                     [](char byte) { return !is_continuation_byte(byte); }));
}

}  // namespace

Result Formatter::pad(std::string_view text) {
    if (!options_.width() && !options_.precision()) return buf_->write_str(text);
    if (const auto precision = options_.precision()) text = text.substr(0, prefix_bytes(text, *precision));

    const std::size_t length = scalar_count(text);
    const std::size_t width = options_.width().value_or(0);
    if (length >= width) return buf_->write_str(text);

    const std::size_t padding = width - length;
    std::size_t before = 0;
    switch (options_.align()) {
        case Alignment::right: before = padding; break;
        case Alignment::center: before = padding / 2; break;
        case Alignment::left:
        case Alignment::unspecified: break;
    }
    if (!write_fill(before) || !buf_->write_str(text)) return FormatError{};
    return write_fill(padding - before);
}

Result Formatter::write_fill(std::size_t count) {
    // Up to this many fill characters leave in one sink call.
    constexpr std::size_t chunk = 16;
    char one[max_utf8_length];
    const std::size_t width = encode_utf8(options_.fill(), one);
    char run[chunk * max_utf8_length];
    for (std::size_t i = 0; i < std::min(count, chunk); ++i) std::copy_n(one, width, run + i * width);

    while (count > 0) {
        const std::size_t now = std::min(count, chunk);
        if (!buf_->write_str(std::string_view{run, now * width})) return FormatError{};
        count -= now;
    }
    return success;
}

}  // namespace pexora
