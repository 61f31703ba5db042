#pragma once

// The block logic under every sink that gathers text in an area of its own and hands it on when
// the area is full and when flushed: `DescriptorSink`, the block-buffered standard output (both
// to a descriptor) and `print` to a stdio stream (to the stream's buffer).

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

// The free part of the area is the sink's window, so the core copies a text shorter than it
// straight in; `write_str` sees only a text that does not fit: it hands on what is gathered,
// then gathers the text, or hands it straight on when it is as long as the whole area. The
// first failure to hand bytes on is kept: the window is withdrawn, what was gathered is dropped,
// nothing more is handed on, and every later text fails.
class GatheringSink : public TextSink {
public:
    GatheringSink(const GatheringSink&) = delete;
    GatheringSink& operator=(const GatheringSink&) = delete;

    Result write_str(std::string_view text) noexcept override;

    // The error of the failed hand-over, if any.
    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

protected:
    explicit GatheringSink(std::span<char> area) noexcept : area_{area} { reopen_window(); }
    ~GatheringSink() = default;

    // Hands on what is gathered: the error of doing so, or success when there was nothing to
    // hand on (also when an earlier hand-over failed: nothing is held since).
    IoResult write_gathered() noexcept;

    [[nodiscard]] char* area_data() const noexcept { return area_.data(); }

private:
    // Gives `bytes` (never empty) to the destination; the error that kept it from taking all.
    virtual IoResult put(std::string_view bytes) noexcept = 0;

    IoResult write_out(std::string_view bytes) noexcept;
    void reopen_window() noexcept { set_window(area_.data(), area_.data() + area_.size()); }
    [[nodiscard]] std::string_view gathered() const noexcept {
        return {area_.data(), static_cast<std::size_t>(window_next() - area_.data())};
    }

    std::span<char> area_;
    std::optional<IoError> error_;
};

// A gathering sink over a descriptor, written through the console's write loop.
class DescriptorGathering : public GatheringSink {
protected:
    // Where the descriptor is already closed, a bad-descriptor error may count as written (the
    // bytes are lost, as they are for `print` on a closed standard output) instead of failing.
    enum class BadDescriptor { fails, counts_as_written };

    DescriptorGathering(int descriptor, std::span<char> area, BadDescriptor bad_descriptor) noexcept
        : GatheringSink{area}, descriptor_{descriptor}, bad_descriptor_{bad_descriptor} {}
    ~DescriptorGathering() = default;

private:
    IoResult put(std::string_view bytes) noexcept final;

    int descriptor_;
    BadDescriptor bad_descriptor_;
};

}  // namespace pexora::detail
