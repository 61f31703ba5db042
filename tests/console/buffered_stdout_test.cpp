// The block-buffered writer as another program sees it: bytes, write calls, failures.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_expectations.hpp"
#include "tests/console/probe_log.hpp"

namespace pexora::testing {
namespace {

constexpr std::size_t block = 64 * 1024;

std::vector<std::size_t> write_sizes(const std::string& log) {
    std::istringstream in{tokens_of(log, "w")};
    std::vector<std::size_t> sizes;
    std::string token;
    while (in >> token)
        sizes.push_back(std::stoul(token.substr(1)));
    return sizes;
}

// The same lines from the C library; every value here has an exact short decimal form, which
// %g with enough digits writes the way the shortest form does.
std::string reference_lines(int count) {
    std::string text;
    char line[96];
    for (int i = 0; i < count; ++i) {
        const int n = std::snprintf(line, sizeof line, "line %d value %.17g name bulk\n", i, i * 0.25);
        text.append(line, std::size_t(n));
    }
    return text;
}

TEST(BufferedStdout, WritesWholeBlocksAndTheRestAtScopeEnd) {
    for (const int count : {0, 1, 3000, 20000}) {
        SCOPED_TRACE(::testing::Message() << count << " lines");
        const ChildResult r = run_probe({.args = {"bulk", std::to_string(count)}});
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(r.err, "");
        const std::string expected = reference_lines(count);
        EXPECT_EQ(r.out, expected);
        const std::vector<std::size_t> sizes = write_sizes(r.log);
        std::size_t total = 0;
        for (const std::size_t size : sizes)
            total += size;
        EXPECT_EQ(total, expected.size()) << "each byte written once";
        // A piece that does not fit the free space sends the block first, so every write but the
        // last is a whole block less at most one piece (the longest here is under 32 bytes).
        for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
            EXPECT_LE(sizes[i], block);
            EXPECT_GT(sizes[i], block - 32);
        }
        EXPECT_EQ(sizes.size(), (expected.size() + block - 1) / block);
    }
}

TEST(BufferedStdout, KeepsOrderWithPrintAndFlushesOnRequest) {
    const ChildResult around = run_probe({.args = {"bulk-around"}});
    EXPECT_EQ(around.exit_status, 0);
    EXPECT_EQ(around.out, "before a\nb\nc\nafter\n");
    // print's pending text when the writer is made; the writer's block, with the print made
    // inside its scope; the line after it, straight from the message.
    EXPECT_EQ(tokens_of(around.log, "wds"), "w7 scope-end w6 d6 ");

    const ChildResult flushed = run_probe({.args = {"bulk-flush"}});
    EXPECT_EQ(flushed.out, "x\ny\n");
    EXPECT_EQ(tokens_of(flushed.log, "wf"), "w2 flushed w2 ");

    const ChildResult exited = run_probe({.args = {"bulk-exit"}});
    EXPECT_EQ(exited.exit_status, 0);
    EXPECT_EQ(exited.out, "kept\n") << "std::exit inside the writer's scope loses nothing";
}

TEST(BufferedStdout, FailuresAreFatalAsForPrint) {
    struct Case {
        int line;
        std::vector<std::string> args;
        StdoutKind stdout_kind;
        std::string message;
    };
    const Case cases[] = {
        {__LINE__,
         {"bulk", "20000"},
         StdoutKind::broken_pipe,
         "failed printing to stdout: Broken pipe (os error 32)"},
        {__LINE__,
         {"bulk", "1"},
         StdoutKind::dev_full,
         "failed printing to stdout: No space left on device (os error 28)"},
        {__LINE__,
         {"bulk-failing-value"},
         StdoutKind::pipe,
         "a value's rendering operation reported an error although standard output accepted everything"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        const ChildResult r = run_probe({.args = c.args, .stdout_kind = c.stdout_kind});
        EXPECT_TRUE(r.exited) << "signal " << r.signal;
        EXPECT_EQ(r.exit_status, 101);
        const ReportHead head = parse_report_head(r.err);
        ASSERT_TRUE(head.matched) << r.err;
        EXPECT_EQ(head.file, "console/buffered_stdout.cpp");
        EXPECT_EQ(head.rest, c.message + "\n" + note_line);
        EXPECT_EQ(tokens_of(r.log, "x"), "") << "the main sequence was abandoned";
    }
}

}  // namespace
}  // namespace pexora::testing
