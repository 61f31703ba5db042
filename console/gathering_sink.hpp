#pragma once

// The block logic under every sink that gathers text for a descriptor in an area of its own and
// writes it when the area is full and when flushed: `DescriptorSink` and the block-buffered
// standard output.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

// The free part of the area is the sink's window, so the core copies a text shorter than it
// straight in; `write_str` sees only a text that does not fit: it writes what is gathered, then
// gathers the text, or writes it straight through when it is as long as the whole area. The
// first failed write is kept: the window is withdrawn, what was gathered is dropped, nothing
// more is written, and every later text fails.
class GatheringSink : public TextSink {
public:
    GatheringSink(const GatheringSink&) = delete;
    GatheringSink& operator=(const GatheringSink&) = delete;

    Result write_str(std::string_view text) noexcept override;

    // The error of the failed write, if any.
    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

protected:
    // Where the descriptor is already closed, a bad-descriptor error may count as written (the
    // bytes are lost, as they are for `print` on a closed standard output) instead of failing.
    enum class BadDescriptor { fails, counts_as_written };

    GatheringSink(int descriptor, std::span<char> area, BadDescriptor bad_descriptor) noexcept
        : descriptor_{descriptor}, area_{area}, bad_descriptor_{bad_descriptor} {
        reopen_window();
    }
    ~GatheringSink() = default;

    // Writes what is gathered: the error of that write, or success when there was nothing to
    // write (also when an earlier write failed: nothing is held since).
    IoResult write_gathered() noexcept;

    [[nodiscard]] char* area_data() const noexcept { return area_.data(); }

private:
    IoResult write_out(std::string_view bytes) noexcept;
    void reopen_window() noexcept { set_window(area_.data(), area_.data() + area_.size()); }
    [[nodiscard]] std::string_view gathered() const noexcept {
        return {area_.data(), static_cast<std::size_t>(window_next() - area_.data())};
    }

    int descriptor_;
    std::span<char> area_;
    BadDescriptor bad_descriptor_;
    std::optional<IoError> error_;
};

}  // namespace pexora::detail
