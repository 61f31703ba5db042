#include "pexora/console/fatal_failure.hpp"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "pexora/console/failure_exit.hpp"
#include "pexora/console/report_failure.hpp"
#include "pexora/console/stderr_message.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/message_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"

namespace pexora::detail {
namespace {

using namespace pexora::literals;

struct FailureState {
    unsigned count = 0;
    bool inside_report = false;
};
thread_local FailureState failure_state;

// The number of exceptions in flight when the innermost `FailureCatcher` was made, or -1 when
// the thread is inside none.
thread_local int catcher_exceptions_in_flight = -1;

// A second failure while the first is still being reported: say both and give up.
[[noreturn]] void abort_in_report(const Arguments& message, const std::source_location& where) {
    write_to_stderr(
        format_args("panicked at {}:{}:{}:\n{}\nthread panicked while processing panic. aborting.\n"_fmt,
                    std::string_view{where.file_name()}, where.line(), where.column(), message));
    std::abort();
}

// Unwinding reaches a catcher only from inside one, and only when it is the sole exception in
// flight: a destructor run while another exception unwinds would turn it into std::terminate.
bool can_unwind() noexcept {
    return catcher_exceptions_in_flight >= 0 && std::uncaught_exceptions() == catcher_exceptions_in_flight;
}

}  // namespace

FailureCatcher::FailureCatcher() noexcept
    : exceptions_in_flight_{std::uncaught_exceptions()},
      outer_exceptions_in_flight_{catcher_exceptions_in_flight} {
    catcher_exceptions_in_flight = exceptions_in_flight_;
}

FailureCatcher::~FailureCatcher() { catcher_exceptions_in_flight = outer_exceptions_in_flight_; }

void fatal_failure(const Arguments& message, std::source_location where) {
    ++failure_state.count;
    if (std::exchange(failure_state.inside_report, true)) abort_in_report(message, where);
    report_failure(message, where, failure_state.count, __builtin_return_address(0));
    note_fatal_failure_reported();
    failure_state.inside_report = false;
    if (!can_unwind()) exit_after_fatal_failure();
    throw FatalFailure{};
}

}  // namespace pexora::detail
