// Every way out of a process: normal exits with text still buffered, output failures outside the
// main thread's main sequence, failures the program swallows or raises where unwinding cannot
// go, stack overflows with large frames, and the two console locks taken crosswise.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_expectations.hpp"
#include "tests/console/probe_log.hpp"

namespace pexora::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool under_address_sanitizer = true;
#else
constexpr bool under_address_sanitizer = false;
#endif

constexpr std::string_view terminate_text = "terminate called";

std::size_t count_of(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

struct ExitCase {
    int line;
    std::string program;
    std::vector<std::string> args;
    int status;
    std::string out;
};

TEST(NormalExit, PendingTextIsWrittenOnceWhicheverWayTheProcessExits) {
    const ExitCase cases[] = {
        {__LINE__, CONSOLE_PROBE_PATH, {"exit-pending"}, 3, "usage: tool FILE"},  // std::exit in run_program
        {__LINE__, PLAIN_MAIN_PROBE_PATH, {"pending"}, 0, "usage: tool FILE"},    // return from a plain main
        {__LINE__, PLAIN_MAIN_PROBE_PATH, {"pending-exit"}, 4, "usage: tool FILE"},  // std::exit, plain main
        {__LINE__, PLAIN_MAIN_PROBE_PATH, {"--prepare", "pending"}, 0, "usage: tool FILE"},
        {__LINE__, CONSOLE_PROBE_PATH, {"yield-status", "7"}, 7, "pending"},  // a main sequence's own status
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        const ChildResult r = run_probe({.args = c.args, .program = c.program});
        EXPECT_TRUE(r.exited) << "signal " << r.signal;
        EXPECT_EQ(r.exit_status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

struct FailureCase {
    int line;
    std::string program;
    std::vector<std::string> args;
    StdoutKind stdout_kind;
    std::string message;
};

// One report, by the main thread, then status 101: no terminate message, no SIGABRT.
void expect_one_report(const ChildResult& r, const std::string& message) {
    EXPECT_TRUE(r.exited) << "signal " << r.signal << "\n" << r.err;
    EXPECT_EQ(r.exit_status, 101);
    EXPECT_EQ(r.err.find(terminate_text), std::string::npos) << r.err;
    EXPECT_EQ(count_of(r.err, "panicked at"), 1u) << r.err;
    const ReportHead head = parse_report_head(r.err);
    ASSERT_TRUE(head.matched) << r.err;
    EXPECT_EQ(head.thread_id, std::to_string(r.pid));
    EXPECT_EQ(head.rest, message + "\n" + note_line);
}

TEST(FatalFailure, EndsWithStatus101FromAnyFrame) {
    const std::string epipe = "failed printing to stdout: Broken pipe (os error 32)";
    const FailureCase cases[] = {
        // A plain main: nothing to unwind to.
        {__LINE__,
         PLAIN_MAIN_PROBE_PATH,
         {"lines"},
         StdoutKind::dev_full,
         "failed printing to stdout: No space left on device (os error 28)"},
        {__LINE__, PLAIN_MAIN_PROBE_PATH, {"--prepare", "lines"}, StdoutKind::broken_pipe, epipe},
        // Main sequences that catch everything and go on: to their end, to std::exit(0), or
        // to a status of their own.
        {__LINE__, CONSOLE_PROBE_PATH, {"swallow"}, StdoutKind::broken_pipe, epipe},
        {__LINE__, CONSOLE_PROBE_PATH, {"swallow", "exit"}, StdoutKind::broken_pipe, epipe},
        {__LINE__, CONSOLE_PROBE_PATH, {"yield-status", "after-failure"}, StdoutKind::broken_pipe, epipe},
        // Raised in a destructor, which is noexcept.
        {__LINE__, CONSOLE_PROBE_PATH, {"destructor-print"}, StdoutKind::broken_pipe, epipe},
        // Raised by a signal handler's print while a print is blocked in its write.
        {__LINE__,
         CONSOLE_PROBE_PATH,
         {"signal-print"},
         StdoutKind::unread_pipe,
         "standard output was written from inside a write to it"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        const ChildResult r = run_probe({.args = c.args, .program = c.program, .stdout_kind = c.stdout_kind});
        expect_one_report(r, c.message);
    }
}

TEST(FatalFailure, SwallowingMainSequenceRunsOnAfterTheReport) {
    const ChildResult r = run_probe({.args = {"swallow"}, .stdout_kind = StdoutKind::broken_pipe});
    EXPECT_EQ(tokens_of(r.log, "s"), "swallowed ");
    EXPECT_EQ(r.exit_status, 101);
}

TEST(FatalFailure, ClosedPipeWithoutPreparationEndsBySigpipe) {
    // The documented choice for a plain main that did not call prepare_process: the system's
    // default, as for any program.
    const ChildResult r = run_probe(
        {.args = {"lines"}, .program = PLAIN_MAIN_PROBE_PATH, .stdout_kind = StdoutKind::broken_pipe});
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGPIPE);
    EXPECT_EQ(r.err, "");
}

TEST(FatalFailure, EachFailingWorkerThreadReportsOnceAndTheStatusIs101) {
    constexpr int threads = 8;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(::testing::Message() << "run " << run);
        const ChildResult r = run_probe(
            {.args = {"worker-threads", std::to_string(threads)}, .stdout_kind = StdoutKind::broken_pipe});
        EXPECT_TRUE(r.exited) << "signal " << r.signal << "\n" << r.err;
        EXPECT_EQ(r.exit_status, 101);
        EXPECT_EQ(r.err.find(terminate_text), std::string::npos) << r.err;
        // Reports are whole and one per thread: the first one ends the process, and a thread
        // that was reporting meanwhile may finish its own.
        std::set<std::string> reporting_threads;
        std::string_view rest = r.err;
        std::size_t reports = 0;
        for (std::size_t at = rest.find("\nthread '"); at != std::string_view::npos;
             at = rest.find("\nthread '", at + 1)) {
            const ReportHead head = parse_report_head(rest.substr(at), "<unnamed>");
            ASSERT_TRUE(head.matched) << r.err;
            EXPECT_TRUE(head.rest.starts_with("failed printing to stdout: Broken pipe (os error 32)\n"));
            reporting_threads.insert(head.thread_id);
            ++reports;
        }
        EXPECT_GE(reports, 1u);
        EXPECT_LE(reports, std::size_t(threads));
        EXPECT_EQ(reporting_threads.size(), reports) << "no thread reports twice";
    }
}

TEST(StackOverflow, LargeFramesAreReportedEveryRun) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer handles SIGSEGV itself, so the console layer leaves it alone";
    }
    for (const std::string frame : {"16384", "65536", "524288", "1048576"}) {
        for (int run = 0; run < 10; ++run) {
            SCOPED_TRACE(::testing::Message() << "frames of " << frame << " bytes, run " << run);
            const ChildResult r = run_probe({.args = {"overflow", frame}});
            EXPECT_EQ(r.signal, SIGABRT);
            EXPECT_EQ(r.err,
                      "\nthread 'main' (" + std::to_string(r.pid) +
                          ") has overflowed its stack\nfatal runtime error: stack overflow, aborting\n");
        }
    }
}

TEST(StackOverflow, DefaultActionCarryingTheSiginfoFlagIsStillWatched) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer handles SIGSEGV itself, so the console layer leaves it alone";
    }
    const ChildResult r = run_probe({.args = {"--inject=dfl-siginfo", "overflow"}});
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_EQ(r.err, "\nthread 'main' (" + std::to_string(r.pid) +
                         ") has overflowed its stack\nfatal runtime error: stack overflow, aborting\n");
}

TEST(ConsoleLocks, PrintInsideEprintAndEprintInsidePrintOnTwoThreadsNeverDeadlock) {
    constexpr int rounds = 2000;
    const ChildResult r = run_probe({.args = {"crosswise", std::to_string(rounds)}});
    EXPECT_TRUE(r.exited) << "signal " << r.signal << " (SIGALRM: the two threads deadlocked)";
    EXPECT_EQ(r.exit_status, 0);
    // Every message arrived whole: the printer's "p" lines and the eprinter's "p"s; the
    // eprinter's two lines per round and the printer's "e"s.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), 'p'), 3 * rounds);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2 * rounds);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), 'e'), 3 * rounds);
    // The long message leaves in several writes; the printer's "e" may fall between them only
    // while the eprinter waits for standard output, having given its lock up.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), 'l'), 1500 * rounds);
}

TEST(EprintFailure, RenderingErrorOfAValueIsFatalAsInPrint) {
    const ChildResult r = run_probe({.args = {"eprint-failing-value"}});
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.exit_status, 101);
    ASSERT_TRUE(r.err.starts_with("before partial")) << r.err;
    const ReportHead head = parse_report_head(std::string_view{r.err}.substr(14));
    ASSERT_TRUE(head.matched) << r.err;
    EXPECT_EQ(head.file, "console/eprint.cpp");
    EXPECT_EQ(
        head.rest,
        "a value's rendering operation reported an error although standard error accepted everything\n" +
            note_line);
    EXPECT_EQ(r.log.find("went-on"), std::string::npos) << "the main sequence was abandoned";
}

}  // namespace
}  // namespace pexora::testing
