#pragma once

// A test sink that offers a window of a chosen size over its own memory, so tests can see which
// pieces the core copies in and which reach `write_str`.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"

namespace pexora::testing {

// Keeps everything written. After construction and after every `write_str` or `write_char`
// call it offers a fresh window of `window_size` bytes at the end of what it holds, so a small
// size makes pieces overflow often and 0 offers an empty window (every piece is a call).
// `calls` logs the texts that arrived through `write_str` and `write_char` ("char:" prefix).
// With `LineFeeds::refused` the window takes only texts without a line feed.
class WindowSink final : public TextSink {
public:
    enum class LineFeeds { taken, refused };

    explicit WindowSink(std::size_t window_size, LineFeeds line_feeds = LineFeeds::taken)
        : window_size_{window_size}, line_feeds_{line_feeds} {
        reopen(0);
    }
    WindowSink(const WindowSink&) = delete;
    WindowSink& operator=(const WindowSink&) = delete;

    Result write_str(std::string_view text) noexcept override {
        calls.emplace_back(text);
        const std::size_t held = fill();
        reopen(held + text.size());
        std::copy(text.begin(), text.end(), storage_.begin() + static_cast<std::ptrdiff_t>(held));
        return success;
    }
    Result write_char(char32_t c) noexcept override {
        char bytes[max_utf8_length];
        const std::size_t n = encode_utf8(c, bytes);
        const std::size_t held = fill();
        reopen(held + n);
        std::copy_n(bytes, n, storage_.begin() + static_cast<std::ptrdiff_t>(held));
        calls.push_back("char:" + std::string(bytes, n));
        return success;
    }

    [[nodiscard]] std::string text() const { return std::string(storage_.data(), fill()); }

    std::vector<std::string> calls;

private:
    [[nodiscard]] std::size_t fill() const noexcept {
        return static_cast<std::size_t>(window_next() - storage_.data());
    }
    // Holds `size` bytes, then a window of `window_size_` after them.
    void reopen(std::size_t size) {
        storage_.resize(size + window_size_ + 1);
        char* const next = storage_.data() + size;
        if (line_feeds_ == LineFeeds::refused) {
            set_line_window(next, next + window_size_);
        } else {
            set_window(next, next + window_size_);
        }
    }

    std::size_t window_size_;
    LineFeeds line_feeds_;
    std::vector<char> storage_;
};

}  // namespace pexora::testing
