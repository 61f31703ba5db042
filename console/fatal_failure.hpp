#pragma once

// A fatal failure: an output error (or a bug) that ends the thread's work. It writes a report to
// standard error, then unwinds to the frame that catches it (`run_program`'s main sequence), which
// makes the exit status 101. Where nothing can catch it, the process ends with status 101 at once.

#include <exception>
#include <source_location>

#include "pexora/fmt/core/arguments.hpp"

namespace pexora::detail {

class FatalFailure;

// Reports `message` as raised at `where`, then throws `FatalFailure` when the calling thread is
// inside a `FailureCatcher` and no other exception is in flight; otherwise (a plain `main`, a
// worker thread, a destructor run by unwinding) ends the process with status 101, since unwinding
// would only reach `std::terminate`. A fatal failure raised while the thread's own report is
// being written aborts the process instead.
[[noreturn, gnu::noinline]] void fatal_failure(const Arguments& message,
                                               std::source_location where = std::source_location::current());

// What a fatal failure unwinds with, once its report is written. Only `run_program` catches it;
// destructors on the way release held locks. Only `fatal_failure` can make one.
class FatalFailure {
    FatalFailure() = default;
    friend void fatal_failure(const Arguments& message, std::source_location where);
};

// Marks, for its lifetime, the calling thread as running code whose caller catches
// `FatalFailure`. Nested marks are allowed.
class [[nodiscard]] FailureCatcher {
public:
    FailureCatcher() noexcept;
    FailureCatcher(const FailureCatcher&) = delete;
    FailureCatcher& operator=(const FailureCatcher&) = delete;
    ~FailureCatcher();

private:
    int exceptions_in_flight_;
    int outer_exceptions_in_flight_;
};

}  // namespace pexora::detail
