#pragma once

// How the process ends once a fatal failure has been reported: never with status 0, and never
// through std::terminate's message and SIGABRT.

namespace pexora::detail {

// The exit status of a run whose work a fatal failure abandoned.
inline constexpr int fatal_failure_status = 101;

// Set after every fatal failure's report; never cleared.
void note_fatal_failure_reported() noexcept;
[[nodiscard]] bool fatal_failure_reported() noexcept;

// `run_program` says so before it hands back `fatal_failure_status`, so that the exit hook
// leaves that exit alone.
void note_failure_status_returned() noexcept;

// For a failure that cannot unwind: writes what standard output still holds (`exit_cleanup`),
// then ends the process with `fatal_failure_status` without running exit handlers, which other
// threads may still be using.
[[noreturn]] void exit_after_fatal_failure() noexcept;

// Registered once, when the standard-output handle is made: at normal process exit (a return
// from `main`, `std::exit` anywhere) runs `exit_cleanup`, so that text still waiting in the
// buffer is written exactly once; and when a fatal failure was reported but the exit is not
// `run_program`'s status 101 (a failure swallowed by a catch-all), ends the process with
// `fatal_failure_status` instead.
void register_exit_hook() noexcept;

// Makes std::terminate end the process as `exit_after_fatal_failure` does when the exception
// that brought it there is a fatal failure (raised in a noexcept frame, whose report is already
// written); any other exception goes on to the handler installed before. Installed once.
void install_failure_terminate_handler() noexcept;

}  // namespace pexora::detail
