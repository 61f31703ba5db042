#pragma once

// The sink `print` renders into: every piece goes to the locked standard-output handle, and the
// first output error is kept for the failure report.
//
// Its window is the line buffer's free space, for texts without a line feed: such a piece, when
// it fits with room to spare and no finished line waits, is all that `write_all` would append
// without a write, so the core copies it there itself. Every piece holding a line feed still
// comes as a call, and its lines are written then, as the pieces are rendered.

#include <optional>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/console/stdout_handle.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

class BlockSink;

// The name reports give standard output.
inline constexpr std::string_view stdout_name = "stdout";

// The report of a rendering that failed while standard output took every byte.
inline constexpr std::string_view rendering_failed_message =
    "a value's rendering operation reported an error although standard output accepted everything";

// Renders `message` into the block-buffered writer's sink, under standard output's lock; a
// failure is fatal, as for `print`.
void print_into_block(BlockSink& sink, const Arguments& message);

// What became of a message rendered to standard output: whether the rendering failed, and the
// output error that stopped it, if one did.
struct StdoutRendering {
    bool failed = false;
    std::optional<IoError> error;
};

// Renders `message` into the handle, whose lock the caller holds: through a `StdoutSink` that
// ends before this returns, or, for a literal (a single piece), straight to `write_all` as the
// sink would pass it on, settling an enclosing print's window before and offering it after.
[[nodiscard]] StdoutRendering render_to_stdout(StdoutHandle& handle, const Arguments& message);

class StdoutSink final : public TextSink {
public:
    // `handle` must be locked by the caller for the sink's whole life. The sink becomes the
    // handle's `print_sink` (settling the window of an enclosing print's sink first) until it
    // is destroyed, when it counts its window's bytes and gives the enclosing sink its window back.
    explicit StdoutSink(StdoutHandle& handle) noexcept;
    StdoutSink(const StdoutSink&) = delete;
    StdoutSink& operator=(const StdoutSink&) = delete;
    ~StdoutSink();

    Result write_str(std::string_view text) noexcept override;
    Result write_char(char32_t c) noexcept override;

    // The error of the last failed write, if any.
    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

    // Counts the window's bytes in the line buffer and withdraws the window.
    void close_window() noexcept;
    // Offers the line buffer's free space as the window, unless a write is in progress (a piece
    // must then reach `write_all`, which reports it), a finished line waits or there is no storage.
    void open_window() noexcept;

private:
    StdoutHandle& handle_;
    StdoutSink* enclosing_;
    std::optional<IoError> error_;
};

}  // namespace pexora::detail
