#pragma once

// The sink `print` renders into: every piece goes to the locked standard-output handle, and the
// first output error is kept for the failure report.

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

class StdoutSink final : public TextSink {
public:
    // `handle` must be locked by the caller for the sink's whole life.
    explicit StdoutSink(StdoutHandle& handle) noexcept : handle_{handle} {}

    Result write_str(std::string_view text) noexcept override;
    Result write_char(char32_t c) noexcept override;

    // The error of the last failed write, if any.
    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

private:
    Result pass_on(std::string_view bytes);

    StdoutHandle& handle_;
    std::optional<IoError> error_;
};

}  // namespace pexora::detail
