// Failure reports as another program sees them: exit status, standard error byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_expectations.hpp"
#include "tests/console/probe_log.hpp"

namespace pexora::testing {
namespace {

// The whole of standard error after a failed print, with the backtrace variable unset.
void expect_print_failure_report(const ChildResult& r, const std::string& error_text) {
    // These checks are non-fatal, so one bad run still shows every mismatch. The signal is printed
    // because a probe that was killed has no meaningful exit status.
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead report = parse_report_head(r.err);
    // The assertion is fatal because the fields read below mean nothing without a match. It
    // returns from this helper only, so the calling test still runs its own checks on the log and
    // the output.
    ASSERT_TRUE(report.matched) << r.err;
    EXPECT_EQ(report.thread_id, std::to_string(r.pid));  // the main thread's id is the process id
    EXPECT_EQ(report.file, "console/print.cpp");
    // The line and column are checked against the place of a fatal_failure call instead of fixed
    // numbers, so edits that move code in print.cpp need no change here.
    EXPECT_TRUE(points_at_call(report.file, report.line, report.column, "fatal_failure"))
        << "the location should name a failure point in print: " << report.line << ":" << report.column;
    // Head and message leave in one write, the note in another.
    EXPECT_EQ(tokens_of(r.log, "e"), "e" + std::to_string(r.err.size() - note_line.size()) + " e" +
                                         std::to_string(note_line.size()) + " ");
    // Comparing all that follows the head, not just its start, also proves that nothing comes
    // after the note, such as a second report from the cleanup at exit.
    EXPECT_EQ(report.rest, "failed printing to stdout: " + error_text + "\n" + note_line);
}

TEST(PrintFailure, PipeWithoutReaderReportsEpipeAndExits101) {
    const ChildResult r = run_probe({.args = {"lines", "3"}, .stdout_kind = StdoutKind::broken_pipe});
    expect_print_failure_report(r, "Broken pipe (os error 32)");
    // The line was in the buffer when its write failed; exit_cleanup tries it once more.
    EXPECT_EQ(tokens_of(r.log, "pxdwz"), "p w7 w7 ") << "no further line may be attempted";
}

// This is the same path as the broken pipe with a different errno, which shows that the text after
// the fixed prefix follows the actual error.
TEST(PrintFailure, DevFullReportsEnospc) {
    const ChildResult r = run_probe({.args = {"lines", "2"}, .stdout_kind = StdoutKind::dev_full});
    expect_print_failure_report(r, "No space left on device (os error 28)");
}

TEST(PrintFailure, ZeroByteDirectWriteIsWholeBufferMessage) {
    // The line meets an empty buffer, so it is written straight from the message.
    const ChildResult r = run_probe({.args = {"--inject=zero=1", "pieces", "hello\n", "never\n"}});
    expect_print_failure_report(r, "failed to write whole buffer");
    // A direct write leaves no copy in the buffer, so the exit has nothing to try again. The log
    // ends at z with no w after it, and "hello\n" is lost.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(tokens_of(r.log, "pxdwz"), "p z ");
}

TEST(PrintFailure, ZeroByteFlushIsBufferedDataMessage) {
    // "abc" waits in the buffer, so the next line is appended and the buffer flushed. The failed
    // line stays in the buffer, and exit_cleanup writes it.
    const ChildResult r = run_probe({.args = {"--inject=zero=1", "pieces", "abc", "def\n", "never\n"}});
    expect_print_failure_report(r, "failed to write the buffered data");
    // The two p tokens are "abc" and "def\n", z is the flush that wrote nothing, and w7 is the
    // retry of 3 + 4 bytes at exit. A third p would mean that "never\n" was attempted after the
    // failure.
    EXPECT_EQ(tokens_of(r.log, "pxdwz"), "p p z w7 ");
    EXPECT_EQ(r.out, "abcdef\n");
}

// Output works here, so the report must not blame stdout. The expected text therefore lacks the
// "failed printing to stdout: " prefix that expect_print_failure_report demands, and the head is
// checked by hand.
TEST(PrintFailure, RenderingErrorWithoutOutputErrorHasItsOwnMessage) {
    const ChildResult r = run_probe({.args = {"failing-value"}});
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead report = parse_report_head(r.err);
    ASSERT_TRUE(report.matched) << r.err;
    EXPECT_EQ(report.file, "console/print.cpp");
    EXPECT_EQ(
        report.rest,
        "a value's rendering operation reported an error although standard output accepted everything\n" +
            note_line);
    EXPECT_EQ(r.out, "before partial") << "what was rendered before the error goes out at exit";
}

}  // namespace
}  // namespace pexora::testing

namespace pexora::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// A constant, not conditional compilation around the tests, keeps the stack tests compiled in both
// builds. They read it at run time and show up as skipped.
constexpr bool under_address_sanitizer = true;
#else
constexpr bool under_address_sanitizer = false;
#endif

// One parsed line of a backtrace. The index stays -1 until a number is read, which no valid frame
// has, and the name is everything after the first " - ".
struct Frame {
    int index = -1;
    std::string name;
};

// The frames of a backtrace; a line that is not a frame line makes the test fail.
std::vector<Frame> backtrace_frames(std::string_view text) {
    std::vector<Frame> frames;
    std::size_t begin = 0;
    while (begin < text.size()) {
        // A last line without a line feed gives npos here. The count passed to substr is then too
        // large and is clamped to the end of the text, and begin moves to text.size(), which ends
        // the loop.
        const std::size_t end = text.find('\n', begin);
        const std::string line{text.substr(begin, end - begin)};
        begin = end == std::string_view::npos ? text.size() : end + 1;
        const std::size_t colon = line.find(": 0x");
        const std::size_t dash = line.find(" - ");
        // For "  12: 0x7f10 - main" the colon is found at 4, so the index is the two characters
        // from column 2, and the name starts three past the dash match. All three conditions must
        // hold before the substr calls below, whose positions would be meaningless with npos.
        if (!line.starts_with("  ") || colon == std::string::npos || dash == std::string::npos) {
            // ADD_FAILURE is used because a fatal assertion cannot appear in a function that
            // returns a value. Parsing goes on, so each bad line is reported.
            ADD_FAILURE() << "not a frame line: " << line;
            continue;
        }
        // std::stoi skips leading blanks, so an index padded on the left to line up with wider
        // ones is read correctly.
        frames.push_back({std::stoi(line.substr(2, colon - 2)), line.substr(dash + 3)});
    }
    return frames;
}

// Matching a part of the name lets callers leave out parameter lists. An opening parenthesis at
// the end of the part, as in "pexora::print(", keeps longer function names from matching.
bool any_frame_has(const std::vector<Frame>& frames, std::string_view part) {
    return std::any_of(frames.begin(), frames.end(),
                       [&](const Frame& f) { return f.name.find(part) != std::string::npos; });
}

// Indexes must run 0, 1, 2 without gaps, so frames left out of the brief form may not leave holes
// in the numbering. An empty list passes, so callers that need frames must check for that
// themselves.
void expect_numbered(const std::vector<Frame>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].index, int(i));
}

const std::string epipe_message = "failed printing to stdout: Broken pipe (os error 32)\n";
const std::string backtrace_title = "stack backtrace:\n";

// The frames of the backtrace after an EPIPE report with the variable set to `value`.
std::vector<Frame> epipe_backtrace(const std::string& value) {
    const ChildResult r =
        run_probe({.args = {"lines", "1"}, .stdout_kind = StdoutKind::broken_pipe, .backtrace = value});
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead head = parse_report_head(r.err);
    EXPECT_TRUE(head.matched) << r.err;
    EXPECT_TRUE(head.rest.starts_with(epipe_message + backtrace_title)) << head.rest;
    // Once the variable asks for a backtrace, the note must be gone, wherever in the remaining
    // text it might stand.
    EXPECT_EQ(head.rest.find("note:"), std::string::npos);
    // The check above does not stop the function, so this test repeats it. Without it, substr
    // could start past the end and throw, or unrelated text would be parsed as frames.
    if (!head.rest.starts_with(epipe_message + backtrace_title)) return {};
    return backtrace_frames(
        std::string_view{head.rest}.substr(epipe_message.size() + backtrace_title.size()));
}

TEST(BacktraceVariable, ZeroGivesTheNoteLikeUnset) {
    const ChildResult r =
        run_probe({.args = {"lines", "1"}, .stdout_kind = StdoutKind::broken_pipe, .backtrace = "0"});
    EXPECT_EQ(r.exit_status, 101);
    EXPECT_EQ(parse_report_head(r.err).rest, epipe_message + note_line);
}

// The brief form is cut at both ends: the reporting functions above the failure point and the C
// library's start code below the program are left out, and the rest is numbered from 0.
TEST(BacktraceVariable, OneGivesTheProgramsFramesOnly) {
    const std::vector<Frame> frames = epipe_backtrace("1");
    ASSERT_FALSE(frames.empty());
    expect_numbered(frames);
    EXPECT_NE(frames.front().name.find("pexora::print("), std::string::npos) << "starts at the failure point";
    EXPECT_TRUE(any_frame_has(frames, "console_probe::main_sequence()"));
    EXPECT_TRUE(any_frame_has(frames, "pexora::run_program("));
    for (const char* machinery :
         {"fatal_failure", "report_failure", "write_backtrace", "__libc_start", "_start"}) {
        EXPECT_FALSE(any_frame_has(frames, machinery)) << machinery;
    }
}

TEST(BacktraceVariable, FullGivesEveryFrame) {
    const std::vector<Frame> brief = epipe_backtrace("1");
    const std::vector<Frame> full = epipe_backtrace("full");
    expect_numbered(full);
    // The full form has at least the fatal_failure and start frames that the brief one drops, so
    // its count must be strictly larger for the same failure.
    EXPECT_GT(full.size(), brief.size());
    for (const char* expected : {"pexora::detail::fatal_failure(", "pexora::print(",
                                 "console_probe::main_sequence()", "__libc_start_main"}) {
        EXPECT_TRUE(any_frame_has(full, expected)) << expected;
    }
}

// Both reports share one standard error, so the second is found by parsing what follows the first
// report's body. The other thread must report first, under the name "<unnamed>", and the main
// thread second.
TEST(Report, NoteOnlyWithTheFirstReportOfTheProcess) {
    const ChildResult r = run_probe({.args = {"two-threads-fail"}, .stdout_kind = StdoutKind::broken_pipe});
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead first = parse_report_head(r.err, "<unnamed>");
    ASSERT_TRUE(first.matched) << r.err;
    EXPECT_NE(first.thread_id, std::to_string(r.pid)) << "the other thread has an id of its own";
    const std::string first_body = epipe_message + note_line;
    // This must be fatal, because the substr below relies on first_body being there in full.
    ASSERT_TRUE(first.rest.starts_with(first_body)) << first.rest;
    const ReportHead second = parse_report_head(std::string_view{first.rest}.substr(first_body.size()));
    ASSERT_TRUE(second.matched) << first.rest;
    EXPECT_EQ(second.thread_id, std::to_string(r.pid));
    // Exact equality shows that the second report ends after its message, with no note.
    EXPECT_EQ(second.rest, epipe_message);
}

TEST(Report, LongerThan512BytesArrivesWholeInSeveralWrites) {
    const ChildResult r = run_probe({.args = {"long-failure"}});
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead head = parse_report_head(r.err);
    ASSERT_TRUE(head.matched) << r.err;
    EXPECT_EQ(head.file, "tests/console/console_probe.cpp");
    EXPECT_EQ(head.rest, std::string(600, 'L') + "\n" + note_line);
    // Rendered straight to descriptor 2 piece by piece, then the note in one write.
    const std::string writes = tokens_of(r.log, "e");
    // Only a lower bound is checked, so the way the text is split into pieces may change without
    // breaking the test.
    EXPECT_GT(std::count(writes.begin(), writes.end(), 'e'), 3) << writes;
    EXPECT_TRUE(writes.ends_with("e" + std::to_string(note_line.size()) + " ")) << writes;
}

// The line and column are not compared, only the text on both sides of them. The report starts
// straight with "panicked at", without the thread part that an ordinary head has.
TEST(Report, FailureWhileReportingAborts) {
    const ChildResult r = run_probe({.args = {"failure-in-report"}});
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGABRT);
    const std::string prefix = "panicked at tests/console/console_probe.cpp:";
    ASSERT_TRUE(r.err.starts_with(prefix)) << r.err;
    EXPECT_TRUE(r.err.ends_with(":\nsecond failure\nthread panicked while processing panic. aborting.\n"))
        << r.err;
}

// The 1024 bytes are the line buffer that the first print allocates. This failure has no location
// head, so standard error is compared whole, and the process ends by SIGABRT instead of status
// 101.
TEST(Report, BufferAllocationFailureAbortsWithMessageAndNote) {
    const ChildResult r = run_probe({.args = {"--inject=no-memory", "lines", "1"}});
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_EQ(r.err, "memory allocation of 1024 bytes failed\n" + note_line);
    EXPECT_EQ(r.out, "");
}

TEST(Report, BufferAllocationFailureWithBacktraceVariable) {
    const ChildResult r = run_probe({.args = {"--inject=no-memory", "lines", "1"}, .backtrace = "1"});
    EXPECT_EQ(r.signal, SIGABRT);
    const std::string head = "memory allocation of 1024 bytes failed\n" + backtrace_title;
    ASSERT_TRUE(r.err.starts_with(head)) << r.err;
    EXPECT_TRUE(
        any_frame_has(backtrace_frames(std::string_view{r.err}.substr(head.size())), "pexora::print("));
}

TEST(StackOverflow, ReportsTwoLinesAndAborts) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer handles SIGSEGV itself, so the console layer leaves it alone";
    }
    // Standard error is compared whole, so neither a location nor the note may appear. The id in
    // the text is the process id because the main thread overflows.
    const ChildResult r = run_probe({.args = {"overflow"}});
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_EQ(r.err, "\nthread 'main' (" + std::to_string(r.pid) +
                         ") has overflowed its stack\nfatal runtime error: stack overflow, aborting\n");
}

// A fault that is not an overflow must still end the process by SIGSEGV, not SIGABRT, and print
// nothing, so the parent sees an ordinary crash.
TEST(StackOverflow, OtherFaultsKeepTheirDefaultAction) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer handles SIGSEGV itself, so the console layer leaves it alone";
    }
    const ChildResult r = run_probe({.args = {"fault"}});
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGSEGV);
    EXPECT_EQ(r.err, "");
}

struct AlternateStackCase {
    int line;
    const char* injection;
    std::string message;
};

TEST(StackOverflow, AlternateStackThatCannotBeMadeAbortsTheStart) {
    if (under_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer handles SIGSEGV itself, so no alternate stack is made";
    }
    // Each injected failure has its own errno and message, so a row passes only if the intended
    // call failed: mmap for the stack itself, mprotect for its guard page.
    const AlternateStackCase cases[] = {
        {__LINE__, "--inject=no-mmap",
         "failed to allocate an alternative stack: Cannot allocate memory (os error 12)"},
        {__LINE__, "--inject=no-mprotect",
         "failed to set up alternative stack guard page: Permission denied (os error 13)"},
    };
    for (const AlternateStackCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        const ChildResult r = run_probe({.args = {c.injection, "lines", "1"}});
        EXPECT_EQ(r.signal, SIGABRT);
        const ReportHead head = parse_report_head(r.err);
        ASSERT_TRUE(head.matched) << r.err;
        EXPECT_EQ(head.file, "console/stack_overflow.cpp");
        EXPECT_TRUE(points_at_call(head.file, head.line, head.column, "fatal_failure"));
        // The order matters: the usual report with its note comes first, then the line that
        // announces the abort. A failure this early ends in SIGABRT, unlike a failed print.
        EXPECT_EQ(head.rest, c.message + "\n" + note_line +
                                 "fatal runtime error: initialization or cleanup bug, aborting\n");
        EXPECT_EQ(r.out, "") << "the main sequence never ran";
    }
}

}  // namespace
}  // namespace pexora::testing
