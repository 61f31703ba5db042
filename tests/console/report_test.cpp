// Failure reports as another program sees them: exit status, standard error byte for byte.

#include <gtest/gtest.h>

#include <csignal>
#include <regex>
#include <string>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_log.hpp"
#include "tests/console/probe_expectations.hpp"

namespace pexora::testing {
namespace {

struct ParsedReport {
    bool matched = false;
    std::string thread_id, file, rest;
    int line = 0, column = 0;
};

// Splits a report into its head and everything after the head.
ParsedReport parse_report(const std::string& err, const std::string& thread_name = "main") {
    std::smatch m;
    ParsedReport parsed;
    if (!std::regex_search(err, m, std::regex{"^" + report_head_pattern(thread_name)})) return parsed;
    parsed = {true, m[1], m[2], m.suffix(), std::stoi(m[3]), std::stoi(m[4])};
    return parsed;
}

// The whole of standard error after a failed print, with the backtrace variable unset.
void expect_print_failure_report(const ChildResult& r, const std::string& error_text) {
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.exit_status, 101);
    const ParsedReport report = parse_report(r.err);
    ASSERT_TRUE(report.matched) << r.err;
    EXPECT_EQ(report.thread_id, std::to_string(r.pid));  // the main thread's id is the process id
    EXPECT_EQ(report.file, "console/print.cpp");
    EXPECT_TRUE(source_before(report.file, report.line, report.column).ends_with("fatal_failure"))
        << "the location should name a failure point in print: " << report.line << ":" << report.column;
    // Head and message leave in one write, the note in another.
    EXPECT_EQ(tokens_of(r.log, "e"), "e" + std::to_string(r.err.size() - note_line.size()) + " e" +
                                         std::to_string(note_line.size()) + " ");
    EXPECT_EQ(report.rest, "failed printing to stdout: " + error_text + "\n" + note_line);
}

TEST(PrintFailure, PipeWithoutReaderReportsEpipeAndExits101) {
    const ChildResult r = run_probe({.args = {"lines", "3"}, .stdout_kind = StdoutKind::broken_pipe});
    expect_print_failure_report(r, "Broken pipe (os error 32)");
    // The line was in the buffer when its write failed; exit_cleanup tries it once more.
    EXPECT_EQ(tokens_of(r.log, "pxdwz"), "p w7 w7 ") << "no further line may be attempted";
}

TEST(PrintFailure, DevFullReportsEnospc) {
    const ChildResult r = run_probe({.args = {"lines", "2"}, .stdout_kind = StdoutKind::dev_full});
    expect_print_failure_report(r, "No space left on device (os error 28)");
}

TEST(PrintFailure, ZeroByteDirectWriteIsWholeBufferMessage) {
    // The line meets an empty buffer, so it is written straight from the message.
    const ChildResult r = run_probe({.args = {"--inject=zero=1", "pieces", "hello\n", "never\n"}});
    expect_print_failure_report(r, "failed to write whole buffer");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(tokens_of(r.log, "pxdwz"), "p z ");
}

TEST(PrintFailure, ZeroByteFlushIsBufferedDataMessage) {
    // "abc" waits in the buffer, so the next line is appended and the buffer flushed. The failed
    // line stays in the buffer, and exit_cleanup writes it.
    const ChildResult r = run_probe({.args = {"--inject=zero=1", "pieces", "abc", "def\n", "never\n"}});
    expect_print_failure_report(r, "failed to write the buffered data");
    EXPECT_EQ(tokens_of(r.log, "pxdwz"), "p p z w7 ");
    EXPECT_EQ(r.out, "abcdef\n");
}

TEST(PrintFailure, RenderingErrorWithoutOutputErrorHasItsOwnMessage) {
    const ChildResult r = run_probe({.args = {"failing-value"}});
    EXPECT_EQ(r.exit_status, 101);
    const ParsedReport report = parse_report(r.err);
    ASSERT_TRUE(report.matched) << r.err;
    EXPECT_EQ(report.file, "console/print.cpp");
    EXPECT_EQ(report.rest,
              "a value's rendering operation reported an error although standard output accepted everything\n" +
                  note_line);
    EXPECT_EQ(r.out, "before partial") << "what was rendered before the error goes out at exit";
}

}  // namespace
}  // namespace pexora::testing
