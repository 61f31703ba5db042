#pragma once

// Anything text can be written to.

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/result.hpp"

namespace pexora {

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
    // sink offers one with room to spare, otherwise one `write_str` call. A sink without a
    // window (every sink that never calls `set_window`) thus sees exactly one `write_str` per
    // `append`, empty texts included.
    Result append(std::string_view text) {
        if (text.size() < window_room()) {
            std::copy_n(text.data(), text.size(), window_next_);
            window_next_ += text.size();
            return success;
        }
        return write_str(text);
    }

    // The free bytes of the window; 0 for a sink that offers none. Only a text strictly shorter
    // than this goes into the window, so a windowless sink never has a text copied to nowhere.
    [[nodiscard]] std::size_t window_room() const noexcept {
        return static_cast<std::size_t>(window_end_ - window_next_);
    }

    // Where the window's free space begins. A writer that knows its piece fits (`size <
    // window_room()`) may put it there and then `commit` it.
    [[nodiscard]] char* window_next() const noexcept { return window_next_; }
    void commit(std::size_t size) noexcept { window_next_ += size; }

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
    }

private:
    char* window_next_ = nullptr;
    char* window_end_ = nullptr;
};

}  // namespace pexora
