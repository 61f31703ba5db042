#pragma once

// The outcome of printing to a destination other than standard output's own buffer: as for
// `print`, an output error or a rendering that failed on its own is a fatal failure.

#include <optional>
#include <source_location>

#include "pexora/console/io_error.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/result.hpp"

namespace pexora::detail {

// Returns on success. Otherwise raises a fatal failure: "failed printing to <destination>:
// <error>" when `error` holds the destination's output error, or the report of a rendering
// that failed although the destination accepted everything, raised at `where`.
void check_printed(Result rendered, const std::optional<IoError>& error, const Arguments& destination,
                   std::source_location where = std::source_location::current());

}  // namespace pexora::detail
