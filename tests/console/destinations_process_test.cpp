// print to a stdio stream and to a descriptor, as another program sees them: the order of the
// text among printf's, and the report and status of an output error.

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_expectations.hpp"

namespace pexora::testing {
namespace {

// The argument is passed even to scenarios that take none, which ignore it. Both strings are taken
// by value so that they can be moved into the child's argument list.
ChildResult run_destinations(std::string scenario, std::string argument, StdoutKind kind = StdoutKind::pipe) {
    return run_probe({.args = {std::move(scenario), std::move(argument)},
                      .program = DESTINATIONS_PROBE_PATH,
                      .stdout_kind = kind});
}

// An integer argument selects this overload, while a `const char*` such as a fault target converts
// to `std::string` and selects the one above. `std::to_string` makes the inner call go there too,
// so this does not call itself.
ChildResult run_destinations(std::string scenario, int count, StdoutKind kind = StdoutKind::pipe) {
    return run_destinations(std::move(scenario), std::to_string(count), kind);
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

// What the C library writes for "%s:%3d" of each destination's name and the numbers 1 to 3, one
// line each: the three kinds of format string in turn.
std::string every_kind_lines(std::initializer_list<const char*> destinations) {
    std::string text;
    char line[64];
    for (const char* destination : destinations) {
        for (int i = 1; i <= 3; ++i)
            text.append(
                line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "%s:%3d\n", destination, i)));
    }
    return text;
}

// Requires a normal exit with status 101, so a child killed by SIGPIPE on a broken pipe does not
// pass. `rest` is compared together with the closing note, so a second report or stray text after
// the first one fails as well.
void expect_failure_report(const ChildResult& r, const std::string& file, const std::string& rest) {
    EXPECT_TRUE(r.exited) << "signal " << r.signal;
    EXPECT_EQ(r.exit_status, 101);
    const ReportHead report = parse_report_head(r.err);
    // A failed ASSERT leaves only this helper; the calling test carries on.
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
            // Round 255 expects "a255\nb255   ff\nc\nd\n". The order holds only if `print` goes
            // through the stream's own buffer: text sent straight to the descriptor would overtake
            // what `printf` still holds there.
            expected.append(line, static_cast<std::size_t>(
                                      std::snprintf(line, sizeof line, "a%d\nb%d %4x\nc\nd\n", i, i, i)));
        }
        EXPECT_EQ(r.out, expected) << rounds;
        EXPECT_EQ(r.err, "");
    }
}

TEST(StdioPrint, BetweenTwoPrintfsOnAPipe) {
    const ChildResult r = run_destinations("abc", 1);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, "a\nb\nc\n");
    EXPECT_EQ(r.err, "");
}

TEST(StdioPrint, ThenPrintfOnTheSameStream) {
    const ChildResult r = run_destinations("stdio-lines", 3);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    EXPECT_EQ(r.out, printf_lines(3) + "after\n");
}

TEST(StdioPrint, AnOutputErrorIsAFatalFailure) {
    // Enough text that the stream writes its buffer out while a message is being printed.
    const ChildResult broken = run_destinations("stdio-lines", 5000, StdoutKind::broken_pipe);
    // 5000 lines of 11 bytes make 55,000 bytes; a few lines would sit in the buffer until the
    // program ends, and the failure would not come from a `print` call.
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
        // Three lines are enough here, unlike for the stdio stream, because no stream buffer holds
        // the text back.
        const ChildResult r = run_destinations("descriptor", 3, row.kind);
        expect_failure_report(r, "console/descriptor_sink.cpp",
                              std::string{"failed printing to descriptor 1: "} + row.error);
        EXPECT_EQ(r.out, "");
    }
}

TEST(DestinationPrint, TakesEveryKindOfFormatString) {
    const ChildResult r = run_destinations("every-string", 1);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // The probe flushes the stdio stream before it turns to descriptor 1, which puts "stdio" ahead
    // of "descriptor" here.
    EXPECT_EQ(r.out, every_kind_lines({"print", "stdio", "descriptor"}));
    EXPECT_EQ(r.err, "");
}

TEST(DestinationPrintLine, EndsTheMessageWithALineFeedForEveryKindOfFormatString) {
    const ChildResult r = run_destinations("lines", 1);
    EXPECT_EQ(r.exit_status, 0) << r.err;
    // The stdio stream's lines wait in its buffer until the program ends.
    EXPECT_EQ(r.out, every_kind_lines({"print_line", "descriptor", "stdio"}));
    // The probe's format strings for this scenario contain no line feed, so each one expected here
    // and above comes from the line-printing call itself.
    EXPECT_EQ(r.err, every_kind_lines({"eprint_line"}));
}

TEST(DestinationPrint, ARunTimeStringsFaultIsAFatalFailure) {
    for (const char* target :
         {"stdout", "stdio", "descriptor", "stdout-line", "stdio-line", "descriptor-line"}) {
        const ChildResult r = run_destinations("fault", target);
        // Offset 1 is the brace after "[". The report shows the string's line feed escaped, and
        // the `-line` targets report the same text because they are given the same string.
        expect_failure_report(r, "console/print.cpp",
                              "invalid format string \"[{:x}]\\n\": the argument's type does not offer the "
                              "form asked for (at offset 1)");
        // "before" was flushed ahead of the faulty call. Even the "[" that precedes the bad field
        // must not appear.
        EXPECT_EQ(r.out, "before\n") << target << ": nothing of the message is written";
    }
}

TEST(DestinationPrint, AnUnusableDestinationIsAFatalFailure) {
    const ChildResult closed = run_destinations("closed-descriptor", 1);
    expect_failure_report(closed, "console/descriptor_sink.cpp",
                          "failed printing to descriptor 100: Bad file descriptor (os error 9)");
    // The stream is /dev/null opened for reading, so the error comes from the stream's mode and
    // not from the device, which accepts writes.
    const ChildResult read_only = run_destinations("read-only-stream", 1);
    expect_failure_report(read_only, "console/file_print.cpp",
                          "failed printing to a stdio stream: Bad file descriptor (os error 9)");
    EXPECT_EQ(closed.out + read_only.out, "");
}

}  // namespace
}  // namespace pexora::testing
