// Rendering a message, and the provided sink operations.

#include <cstddef>
#include <cstring>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora {

// Literal-only messages and runtime text each leave by their own path; other messages are walked
// piece by piece through one formatter. The first failure ends the walk, and text already appended
// stays in the sink.
Result write(TextSink& sink, const Arguments& message) {
    if (message.is_literal_only()) return sink.append(message.literal());
    if (const detail::RuntimeText* text = message.runtime_text()) return detail::write_runtime(sink, *text);

    Formatter formatter{sink};
    std::size_t next_position = 0;
    for (const Piece& piece : message.pieces()) {
        if (piece.is_literal()) {
            if (!sink.append(piece.text())) return FormatError{};
            continue;
        }
        if (piece.is_failed()) return FormatError{};
        // A stated position also moves the running one: after a piece that states 2, the next
        // piece without a position reads argument 3.
        const std::size_t position = piece.states_position() ? piece.position() : next_position;
        // Checked before the indexing below, so a message with no arguments fails at its first
        // placeholder.
        if (position >= message.args().size()) return FormatError{};
        // Every option is overwritten, so nothing carries over from an earlier placeholder.
        formatter.set_options(piece.options(), piece.text());
        if (!message.args()[position].fmt(formatter)) return FormatError{};
        next_position = position + 1;
    }
    return success;
}

namespace detail {

bool long_text_has_line_feed(std::string_view text) noexcept {
    return std::memchr(text.data(), '\n', text.size()) != nullptr;
}

}  // namespace detail

// The bytes live in a local buffer, so the view passed to `write_str` is valid only during that
// call. A surrogate such as U+D800 arrives there as the three bytes of U+FFFD.
Result TextSink::write_char(char32_t c) noexcept {
    char bytes[max_utf8_length];
    const std::size_t length = encode_utf8(c, bytes);
    return write_str(std::string_view{bytes, length});
}

Result TextSink::write_fmt(const Arguments& message) noexcept { return write(*this, message); }

Result TextSink::append_past_window(std::string_view text) { return write_str(text); }

}  // namespace pexora
