// Process start and exit as another program sees them.

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sstream>
#include <string>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_log.hpp"

namespace pexora::testing {
namespace {

TEST(ProcessStart, ClosedStandardDescriptorsAreReopenedOnDevNull) {
    const ChildResult r = run_probe({.args = {"descriptors"},
                                     .stdout_kind = StdoutKind::closed,
                                     .close_stdin = true,
                                     .close_stderr = true});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(tokens_of(r.log, "nod"), "null null null d14 ");
}

TEST(ProcessStart, ClosedStdoutAloneLeavesStderrSilent) {
    const ChildResult r = run_probe({.args = {"descriptors"}, .stdout_kind = StdoutKind::closed});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(tokens_of(r.log, "no"), "other null other ");
}

TEST(ProcessStart, SigpipeThatCannotBeIgnoredAborts) {
    const ChildResult r = run_probe({.args = {"--inject=no-sigpipe", "lines", "1"}});
    EXPECT_FALSE(r.exited);
    EXPECT_EQ(r.signal, SIGABRT);
    EXPECT_EQ(r.err, "fatal runtime error: failed to ignore SIGPIPE, aborting\n");
    EXPECT_EQ(r.out, "");
}

TEST(ProcessExit, FailingStderrLeavesTheOutcomeUnchanged) {
    const ChildResult r =
        run_probe({.args = {"--inject=stderr-eio", "lines", "2"}, .stdout_kind = StdoutKind::broken_pipe});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exit_status, 101);
    EXPECT_EQ(r.err, "");
}

TEST(ProcessExit, FailingFinalFlushLeavesStatusZero) {
    const ChildResult r =
        run_probe({.args = {"pieces", "no line feed"}, .stdout_kind = StdoutKind::broken_pipe});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(tokens_of(r.log, "pxw"), "p x w12 ") << "the flush at exit was attempted once";
}

TEST(ProcessExit, NeverWaitsForAnotherThreadHoldingStdout) {
    const ChildResult r = run_probe({.args = {"busy-at-exit"}});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.exit_status, 0);
    // exit_cleanup could not take the lock, so it left the holder's "held " in the buffer.
    EXPECT_EQ(r.log, "a1024 x ");
    EXPECT_EQ(r.out, "");
}

TEST(Print, NestedPrintFromARenderingNeitherBlocksNorFails) {
    const ChildResult r = run_probe({.args = {"nested"}});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.err, "");
    // The inner message lands in the outer line at the point where it was printed.
    EXPECT_EQ(r.out, "outer [(inner 42)v]\n");
    EXPECT_EQ(r.log, "a1024 w20 x ");
}

// What a value's rendering does with standard output in the middle of a line meets the bytes
// rendered of that line so far, in order, and the rest of the line follows.
TEST(Print, OutputFromInsideARenderingFollowsTheLineSoFar) {
    struct Case {
        int line;
        const char* scenario;
        int status;
        std::string out;
        std::string log;
    };
    const Case cases[] = {
        // A line printed from inside: written with the outer line's start, then the outer's rest.
        {__LINE__, "nested-line", 0, "outer [[line]\nv]\n", "a1024 w14 w3 x "},
        // std::exit from inside: the exit writes what the line has so far.
        {__LINE__, "exit-in-value", 5, "before partial", "a1024 w14 "},
        // A block-buffered writer made inside writes the line so far first.
        {__LINE__, "bulk-in-value", 0, "outer [bulk 1\nv]\n", "a1024 w7 a65536 w7 w3 x "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        const ChildResult r = run_probe({.args = {c.scenario}});
        EXPECT_TRUE(r.exited) << "signal " << r.signal;
        EXPECT_EQ(r.exit_status, c.status);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.log, c.log);
    }
}

TEST(Print, LinesOfSeveralThreadsNeverInterleave) {
    constexpr int threads = 8;
    constexpr int lines = 400;
    const ChildResult r = run_probe({.args = {"threads", std::to_string(threads), std::to_string(lines)}});
    ASSERT_EQ(r.exit_status, 0);
    std::istringstream in{r.out};
    std::map<int, int> next_line_of;
    std::string line;
    int total = 0;
    while (std::getline(in, line)) {
        int t = -1, i = -1, t2 = -2, i2 = -2;
        char end[4] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d %d %d %3s", &t, &i, &t2, &i2, end), 5) << line;
        ASSERT_EQ(line, "thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                            std::to_string(t) + " " + std::to_string(i) + " end");
        EXPECT_EQ(i, next_line_of[t]++) << "each thread's lines arrive in order";
        ++total;
    }
    EXPECT_EQ(total, threads * lines);
}

}  // namespace
}  // namespace pexora::testing
