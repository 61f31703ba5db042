#pragma once

// The report of a fatal failure on standard error.

#include <source_location>

#include "pexora/fmt/core/arguments.hpp"

namespace pexora::detail {

// Writes, under the process-wide report lock: a line feed, "thread '<name>' (<os thread id>)
// panicked at <file>:<line>:<column>:", the message on the next line, then the backtrace note
// (first report of the process only) or a backtrace starting at `failure_point`, by the
// backtrace style. `failures_of_thread` counts this one. Errors on descriptor 2 are ignored.
void report_failure(const Arguments& message, const std::source_location& where, unsigned failures_of_thread,
                    const void* failure_point);

}  // namespace pexora::detail
