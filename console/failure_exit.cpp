/*
 * Makes a process that reported a fatal failure end with fatal_failure_status, whichever way it
 * ends: through exit, terminate or a direct call. Atomic flags record what has happened, and the
 * exit paths here run exit_cleanup before _exit, which would otherwise lose buffered output.
 */
#include "pexora/console/failure_exit.hpp"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <exception>

#include "pexora/console/exit_cleanup.hpp"
#include "pexora/console/fatal_failure.hpp"

namespace pexora::detail {
namespace {

std::atomic<bool> failure_reported{false};
std::atomic<bool> failure_status_returned{false};
std::atomic<bool> terminate_handler_installed{false};
std::terminate_handler previous_terminate_handler = nullptr;

void at_process_exit() {
    exit_cleanup();
    // Overrides the status given to exit, unless the failure status was already returned; _exit
    // skips the remaining exit handlers.
    if (failure_reported.load() && !failure_status_returned.load()) ::_exit(fatal_failure_status);
}

bool is_fatal_failure(const std::exception_ptr& current) noexcept {
    if (!current) return false;
    try {
        // An exception_ptr does not reveal its type, so it is rethrown and caught here.
        std::rethrow_exception(current);
    } catch (const FatalFailure&) {
        return true;
    } catch (...) {
        return false;
    }
}

[[noreturn]] void on_terminate() noexcept {
    if (is_fatal_failure(std::current_exception())) exit_after_fatal_failure();
    if (previous_terminate_handler != nullptr) previous_terminate_handler();
    // A terminate handler must not return, so this covers a previous handler that does.
    std::abort();
}

}  // namespace

void note_fatal_failure_reported() noexcept { failure_reported.store(true); }

bool fatal_failure_reported() noexcept { return failure_reported.load(); }

void note_failure_status_returned() noexcept { failure_status_returned.store(true); }

void exit_after_fatal_failure() noexcept {
    exit_cleanup();
    ::_exit(fatal_failure_status);
}

void register_exit_hook() noexcept {
    // Failing to register (the C library's table is full) loses only the final flush of a
    // program that does not end through run_program.
    (void)std::atexit(&at_process_exit);
}

void install_failure_terminate_handler() noexcept {
    // A second installation would save on_terminate as its own predecessor and make it call itself
    // endlessly.
    if (terminate_handler_installed.exchange(true)) return;
    previous_terminate_handler = std::set_terminate(&on_terminate);
}

}  // namespace pexora::detail
