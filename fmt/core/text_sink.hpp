#pragma once

// Anything text can be written to.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/assert.hpp"
#include "pexora/fmt/core/result.hpp"

namespace pexora {

namespace detail {

// Copies `size` bytes from `from` to `to` (which do not overlap). Up to 16 bytes it is at most
// two pairs of fixed-size copies that overlap in the middle, reading and writing only the
// `size` bytes themselves, so the short pieces of a message (names, punctuation, digits) need
// no call into the C library; a size known while compiling folds to its one case.
inline void copy_piece(char* to, const char* from, std::size_t size) noexcept {
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
        // 1 to 3 bytes: the first, the middle and the last cover them all.
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

[[nodiscard]] bool long_text_has_line_feed(std::string_view text) noexcept;

// Whether one of the eight bytes of `word` is a line feed. A byte of `x` is zero exactly where
// `word` holds a line feed; `(x - ones) & ~x & highs` is nonzero exactly when some byte of `x` is
// zero: the lowest zero byte always shows its high bit (it borrows, and was below 0x80), and
// without a zero byte no borrow arises and no byte below 0x80 can turn into one at or above it.
[[nodiscard]] constexpr bool word_has_line_feed(std::uint64_t word) noexcept {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t highs = 0x8080808080808080;
    const std::uint64_t x = word ^ (ones * 0x0a);
    return ((x - ones) & ~x & highs) != 0;
}

template <class Word>
[[nodiscard]] std::uint64_t load_word(const char* at) noexcept {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// Whether `text` holds a line feed: most pieces are a few bytes long, scanned a word at a time
// (the last word overlapping the one before); long texts go to the C library.
[[nodiscard]] inline bool has_line_feed(std::string_view text) noexcept {
    constexpr std::size_t long_text = 32;
    const char* const p = text.data();
    const std::size_t n = text.size();
    if (n >= 8) {
        if (n > long_text) return long_text_has_line_feed(text);
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            if (word_has_line_feed(load_word<std::uint64_t>(p + i))) return true;
        }
        return word_has_line_feed(load_word<std::uint64_t>(p + n - 8));
    }
    if (n >= 4) {
        return word_has_line_feed(load_word<std::uint32_t>(p) | load_word<std::uint32_t>(p + n - 4) << 32);
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] == '\n') return true;
    }
    return false;
}

}  // namespace detail

// A sink reports failure only through the `Result` it returns: every function of the interface
// is noexcept, and so must an override be (a sink that throws does not compile). A sink that
// allocates catches its allocation failure and returns `FormatError`; the rendering stops there.
class TextSink {
public:
    // Appends a UTF-8 text.
    virtual Result write_str(std::string_view text) noexcept = 0;

    // Appends one character. Provided: encodes it in UTF-8 and makes one `write_str` call.
    virtual Result write_char(char32_t c) noexcept;

    // Renders a message into this sink. Provided: `write(*this, message)`. Part of the sink
    // interface a sink may override, though none in the library does; nested messages of forms
    // go through `Formatter::write_fmt`, which calls `write` itself.
    virtual Result write_fmt(const Arguments& message) noexcept;

    // Appends a text the way the formatting core does: copied straight into the window when the
    // sink offers one with room to spare (and the window takes the text, see `window_takes`),
    // otherwise one `write_str` call. A sink without a window (every sink that never calls
    // `set_window`) thus sees exactly one `write_str` per `append`, empty texts included.
    Result append(std::string_view text) {
        if (text.size() < window_room() && window_takes(text)) {
            detail::copy_piece(window_next_, text.data(), text.size());
            window_next_ += text.size();
            return success;
        }
        return append_past_window(text);
    }

    // The free bytes of the window; 0 for a sink that offers none. Only a text strictly shorter
    // than this goes into the window, so a windowless sink never has a text copied to nowhere.
    [[nodiscard]] std::size_t window_room() const noexcept {
        return static_cast<std::size_t>(window_end_ - window_next_);
    }

    // True when the sink wants every line feed as a call: its window then takes only texts
    // without one (a line-buffered sink writes its lines when their line feed comes).
    [[nodiscard]] bool window_refuses_line_feeds() const noexcept { return refuses_line_feeds_; }

    // Whether the window may take `text` (room aside): any text, unless it refuses line feeds.
    [[nodiscard]] bool window_takes(std::string_view text) const noexcept {
        return !refuses_line_feeds_ || !detail::has_line_feed(text);
    }

    // Where the window's free space begins. A writer that knows its piece fits (`size <
    // window_room()`) and that the window takes it may put it there and then `commit` it. The
    // number forms write there directly: their texts never hold a line feed.
    [[nodiscard]] char* window_next() const noexcept { return window_next_; }
    void commit(std::size_t size) noexcept {
        PEXORA_ASSERT(window_takes(std::string_view{window_next_, size}),
                      "a line feed put into a window refusing it");
        window_next_ += size;
    }

private:
    // `write_str(text)`, out of line: the way past the window stays one call wherever `append`
    // is inlined, instead of a copy of every sink's `write_str` the compiler might guess at.
    Result append_past_window(std::string_view text);

protected:
    TextSink() = default;
    TextSink(const TextSink&) = default;
    TextSink& operator=(const TextSink&) = default;
    ~TextSink() = default;

    // Offers [next, end) of the sink's own memory as the window. The core then writes pieces
    // there and advances `window_next()` past them; the sink reads its fill level from it.
    // `set_window(nullptr, nullptr)` withdraws it.
    void set_window(char* next, char* end) noexcept {
        window_next_ = next;
        window_end_ = end;
        refuses_line_feeds_ = false;
    }

    // The same for a window that takes only texts without a line feed: a text or character
    // holding one still comes as a `write_str` or `write_char` call.
    void set_line_window(char* next, char* end) noexcept {
        set_window(next, end);
        refuses_line_feeds_ = true;
    }

private:
    char* window_next_ = nullptr;
    char* window_end_ = nullptr;
    bool refuses_line_feeds_ = false;
};

}  // namespace pexora
