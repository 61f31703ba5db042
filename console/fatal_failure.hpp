#pragma once

// A fatal failure: an output error (or a bug) that ends the thread's work. It writes a report to
// standard error, then unwinds to `run_program`, which makes the exit status 101.

#include <source_location>

#include "pexora/fmt/core/arguments.hpp"

namespace pexora::detail {

class FatalFailure;

// Reports `message` as raised at `where`, then throws `FatalFailure`. A fatal failure raised
// while the thread's own report is being written aborts the process instead.
[[noreturn, gnu::noinline]] void fatal_failure(const Arguments& message,
                                               std::source_location where = std::source_location::current());

// What a fatal failure unwinds with, once its report is written. Only `run_program` catches it;
// destructors on the way release held locks. Only `fatal_failure` can make one.
class FatalFailure {
    FatalFailure() = default;
    friend void fatal_failure(const Arguments& message, std::source_location where);
};

}  // namespace pexora::detail
