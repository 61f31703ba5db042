// print to a stdio stream and to a descriptor, as another program sees them: the order of the
// text among printf's, and the report and status of an output error.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_expectations.hpp"

namespace pexora::testing {
namespace {

ChildResult run_destinations(std::string scenario, int count, StdoutKind kind = StdoutKind::pipe) {
    return run_probe({.args = {std::move(scenario), std::to_string(count)},
                      .program = DESTINATIONS_PROBE_PATH,
                      .stdout_kind = kind});
}

// What the C library writes for `count` lines of "line %05d".
std::string printf_lines(int count) {
    std::string text;
    char line[32];
    for (int i = 0; i < count; ++i) {
        text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "line %05d\n", i)));
    }
    return text;
}

void expect_failure_report(const ChildResult& r, const std::string& file, const std::string& rest) {
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead report = parse_report_head(r.err);
    ASSERT_TRUE(report.matched) << r.err;
    EXPECT_EQ(report.file, file);
    EXPECT_EQ(report.rest, rest + "\n" + note_line);
}

TEST(StdioPrint, TakesItsPlaceAmongPrintfOnOnePipe) {
    // One round, then enough rounds that the stream's buffer is written out several times.
    for (const int rounds : {1, 2000}) {
        const ChildResult r = run_destinations("stdio-order", rounds);
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.exit_status, 0) << r.err;
        std::string expected;
        char line[64];
        for (int i = 0; i < rounds; ++i) {
            expected.append(line, static_cast<std::size_t>(
                                      std::snprintf(line, sizeof line, "a%d\nb%d %4x\nc\nd\n", i, i, i)));
        }
        EXPECT_EQ(r.out, expected) << rounds;
        EXPECT_EQ(r.err, "");
    }
}

TEST(StdioPrint, ThenPrintfOnTheSameStream) {
    const ChildResult r = run_destinations("stdio-lines", 3);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, printf_lines(3) + "after\n");
}

TEST(StdioPrint, AnOutputErrorIsAFatalFailure) {
    // Enough text that the stream writes its buffer out while a message is being printed.
    const ChildResult broken = run_destinations("stdio-lines", 5000, StdoutKind::broken_pipe);
    expect_failure_report(broken, "console/file_print.cpp",
                          "failed printing to stdout: Broken pipe (os error 32)");
    const ChildResult full = run_destinations("stdio-lines", 5000, StdoutKind::dev_full);
    expect_failure_report(full, "console/file_print.cpp",
                          "failed printing to stdout: No space left on device (os error 28)");
}

TEST(DescriptorPrint, WritesEveryLineInOrder) {
    const ChildResult r = run_destinations("descriptor", 300);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, printf_lines(300));
}

TEST(DescriptorPrint, AnOutputErrorIsAFatalFailure) {
    struct Row {
        StdoutKind kind;
        const char* error;
    };
    const Row rows[] = {
        {StdoutKind::broken_pipe, "Broken pipe (os error 32)"},
        {StdoutKind::dev_full, "No space left on device (os error 28)"},
    };
    for (const Row& row : rows) {
        const ChildResult r = run_destinations("descriptor", 3, row.kind);
        expect_failure_report(r, "console/descriptor_sink.cpp",
                              std::string{"failed printing to descriptor 1: "} + row.error);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace pexora::testing
