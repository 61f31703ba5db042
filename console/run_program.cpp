#include "pexora/console/run_program.hpp"

#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include "pexora/console/backtrace.hpp"
#include "pexora/console/exit_cleanup.hpp"
#include "pexora/console/failure_exit.hpp"
#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/stack_overflow.hpp"
#include "pexora/console/standard_descriptors.hpp"
#include "pexora/console/stderr_message.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/console/thread_id.hpp"

namespace pexora {
namespace {

using detail::FatalFailure;

constexpr int success_status = 0;

// The command line the start routine is handed and keeps, as its contract says; nothing reads
// it (neither demo takes arguments), so it stays file-local.
int kept_argc = 0;
char** kept_argv = nullptr;

// The thread that went on to the C library's exit; 0 while none has.
std::atomic<detail::ThreadId> exiting_thread{0};

[[noreturn]] void abort_with_line(std::string_view line) {
    detail::write_to_stderr(Arguments::from_str(line));
    std::abort();
}

void ignore_sigpipe() {
    if (detail::system_calls.signal(SIGPIPE, SIG_IGN) == SIG_ERR) {
        abort_with_line("fatal runtime error: failed to ignore SIGPIPE, aborting\n");
    }
}

void prepare_calling_thread() {
    detail::record_main_thread();
    detail::reopen_closed_standard_descriptors();
    ignore_sigpipe();
    detail::install_stack_overflow_detection();
    detail::install_failure_terminate_handler();
    detail::prime_backtrace();
}

// Whatever the main sequence yields, a reported fatal failure makes the status 101: a main
// sequence may have caught the failure itself and gone on.
template <class MainSequence>
int run_main_sequence(MainSequence main_sequence) {
    int status = success_status;
    try {
        const detail::FailureCatcher catcher;
        status = main_sequence();
    } catch (const FatalFailure&) {
        status = detail::fatal_failure_status;
    }
    if (detail::fatal_failure_reported()) status = detail::fatal_failure_status;
    if (status == detail::fatal_failure_status) detail::note_failure_status_returned();
    return status;
}

// Only one thread may run the C library's exit; any later one waits for the process to end.
void pass_exit_guard() {
    detail::ThreadId none = 0;
    const detail::ThreadId me = detail::current_thread_id();
    if (exiting_thread.compare_exchange_strong(none, me) || none == me) return;
    for (;;)
        ::pause();
}

// A fatal failure in the start-up or exit work: its report is out; nothing can be trusted now.
template <class Step>
void startup_or_cleanup(Step step) {
    try {
        const detail::FailureCatcher catcher;
        step();
    } catch (const FatalFailure&) {
        abort_with_line("fatal runtime error: initialization or cleanup bug, aborting\n");
    }
}

template <class MainSequence>
int run(MainSequence main_sequence, int argc, char** argv) {
    startup_or_cleanup([&] {
        prepare_calling_thread();
        kept_argc = argc;
        kept_argv = argv;
    });
    const int status = run_main_sequence(main_sequence);
    startup_or_cleanup(&detail::exit_cleanup);
    pass_exit_guard();
    return status;
}

}  // namespace

int run_program(void (*main_sequence)(), int argc, char** argv) {
    return run(
        [main_sequence] {
            main_sequence();
            return success_status;
        },
        argc, argv);
}

int run_program(int (*main_sequence)(), int argc, char** argv) { return run(main_sequence, argc, argv); }

int run_program(int (*main_sequence)(int, char**), int argc, char** argv) {
    return run([=] { return main_sequence(argc, argv); }, argc, argv);
}

void prepare_process() { startup_or_cleanup(&prepare_calling_thread); }

}  // namespace pexora
