#pragma once

// The sink `print` renders into: every piece goes to the locked standard-output handle, and the
// first output error is kept for the failure report.

#include <optional>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/console/stdout_handle.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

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
