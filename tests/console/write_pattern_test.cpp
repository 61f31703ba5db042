// The write calls standard output makes, as seen through the console layer's system-call seam:
// how many, how long, and whether straight from the message or from the line buffer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/console/child_process.hpp"
#include "tests/console/probe_log.hpp"

namespace pexora::testing {
namespace {

// One run of the probe and the log it must leave. In the log, d is a write straight from the
// message and w a write from the line buffer, each followed by the number of bytes asked for.
struct PatternCase {
    int line;
    const char* what;
    std::vector<std::string> messages;  // '|' separates literal pieces
    std::string expected_log;           // p: a print begins, x: main sequence ended (then exit)
};

// Bars only mark where pieces meet and are never printed, so the expected output is the messages
// joined without them. A message therefore cannot contain a bar as text.
std::string without_bars(const std::vector<std::string>& messages) {
    std::string all;
    for (const std::string& m : messages) {
        for (const char c : m) {
            if (c != '|') all += c;
        }
    }
    return all;
}

// The lengths sit around the 1024-byte buffer. After "ab", 1022 more bytes fill it exactly and
// 1023 are one too many, while 1024 and 2000 cannot be held beside anything and go out directly.
const std::string a1022(1022, 'a');
const std::string a1023(1023, 'a');
const std::string a1024(1024, 'a');
const std::string a2000(2000, 'a');

// A w or d after x is the flush at exit. In "x|a\nb\nc" the x waits first, then the 4 bytes up to
// the last line feed join it and leave as w5, and the c stays behind until exit as w1.
const std::vector<PatternCase> pattern_cases = {
    {__LINE__, "one literal line meeting an empty buffer: one write, no copy", {"hello\n"}, "p d6 x "},
    {__LINE__, "a line of several pieces: one write when its last piece comes", {"ab|cd|ef\n"}, "p w7 x "},
    {__LINE__, "no line feed: no write until the end of the run", {"abc"}, "p x w3 "},
    {__LINE__, "no line feed: the text goes out with the next line", {"abc", "def\n"}, "p p w7 x "},
    {__LINE__,
     "several line feeds, empty buffer: up to the last at once, the rest kept",
     {"a\nb\nc"},
     "p d4 x w1 "},
    {__LINE__,
     "several line feeds after waiting bytes: one write up to the last",
     {"x|a\nb\nc"},
     "p w5 x w1 "},
    {__LINE__,
     "1024 bytes without line feed meeting an empty buffer: written directly",
     {a1024},
     "p d1024 x "},
    {__LINE__, "2000 bytes without line feed: written directly", {a2000}, "p d2000 x "},
    {__LINE__,
     "1024 bytes meeting waiting bytes: flush, then written directly",
     {"ab|" + a1024},
     "p w2 d1024 x "},
    {__LINE__, "a piece exactly filling the free space: appended, no write", {"ab|" + a1022}, "p x w1024 "},
    {__LINE__,
     "a full buffer, then a line feed: flush, append, flush",
     {"ab|" + a1022, "\n"},
     "p p w1024 w1 x "},
    {__LINE__,
     "a piece one byte longer than the free space: flush, then appended",
     {"ab|" + a1023},
     "p w2 x w1023 "},
    {__LINE__,
     "a long line ending in a line feed: written directly in one call",
     {a2000 + "\n"},
     "p d2001 x "},
    {__LINE__, "one write per line over several lines", {"one|\n", "two|\n", "three\n"}, "p w4 p w4 p d6 x "},
};

TEST(WritePattern, FollowsTheLineBufferRules) {
    for (const PatternCase& c : pattern_cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line << ": " << c.what);
        std::vector<std::string> args{"pieces"};
        args.insert(args.end(), c.messages.begin(), c.messages.end());
        const ChildResult r = run_probe({.args = args});
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(r.err, "");
        // The filter leaves out the buffer's allocation token, so the rows describe writes alone.
        EXPECT_EQ(tokens_of(r.log, "pxdw"), c.expected_log);
        // The log shows how many bytes were asked for, and this shows that the right ones arrived,
        // in order.
        EXPECT_EQ(r.out, without_bars(c.messages));
    }
}

struct InjectionCase {
    int line;
    const char* what;
    std::vector<std::string> args;
    std::string expected_log;
    std::string expected_out;
};

// An i is an interrupted attempt and a b one that failed with EBADF; neither carries a length.
// With short=3 the 12 bytes go out as requests for 12, 9, 6 and 3. With short=4 the 9 buffered
// bytes need requests for 9, 5 and 1.
const std::vector<InjectionCase> injection_cases = {
    {__LINE__,
     "EINTR on every other write: each write repeated",
     {"--inject=eintr", "lines", "3"},
     "p i w7 p i w7 p i w7 x ",
     "line 0\nline 1\nline 2\n"},
    {__LINE__, "EINTR on a direct write", {"--inject=eintr", "pieces", "hello\n"}, "p i d6 x ", "hello\n"},
    {__LINE__,
     "short direct writes: each call asks for all that remains",
     {"--inject=short=3", "pieces", "hello world\n"},
     "p d12 d9 d6 d3 x ",
     "hello world\n"},
    {__LINE__,
     "short flushes: each call asks for all that remains",
     {"--inject=short=4", "pieces", "ab|cdefgh\n"},
     "p w9 w5 w1 x ",
     "abcdefgh\n"},
    {__LINE__,
     "EBADF on a flush: the bytes are dropped and the run goes on",
     {"--inject=ebadf", "lines", "2"},
     "p b p b x ",
     ""},
    {__LINE__,
     "EBADF on a direct write: dropped, the run goes on",
     {"--inject=ebadf", "pieces", "one\n", "two\n"},
     "p b p b x ",
     ""},
};

TEST(WritePattern, InterruptedShortAndClosedWrites) {
    for (const InjectionCase& c : injection_cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line << ": " << c.what);
        const ChildResult r = run_probe({.args = c.args});
        // Status 0 and an empty standard error hold for the EBADF rows too, although their output
        // is lost: a closed descriptor is not a failure to report.
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(tokens_of(r.log, "pxdwib"), c.expected_log);
        EXPECT_EQ(r.out, c.expected_out);
    }
}

// The whole log is compared here, unfiltered, because the position of c matters: the w1 must come
// before it and the direct writes after it.
TEST(WritePattern, AfterExitCleanupEachPieceIsWrittenAtOnce) {
    const ChildResult r = run_probe({.args = {"after-cleanup"}});
    EXPECT_EQ(r.exit_status, 0);
    // "a" waited in the buffer and is flushed by exit_cleanup; then x, y and z\n go one by one.
    EXPECT_EQ(r.log, "p a1024 w1 c p d1 d1 d2 x ");
    EXPECT_EQ(r.out, "axyz\n");
}

TEST(WritePattern, OneAllocationPerRunWhateverIsPrinted) {
    const ChildResult r = run_probe({.args = {"lines", "50"}});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(tokens_of(r.log, "a"), "a1024 ");
    // The allocation stands after the first p, so it happens inside that print and not at program
    // start. The second print goes straight to its write and uses the same buffer again.
    EXPECT_TRUE(r.log.starts_with("p a1024 w7 p w7 ")) << "made by the first print";
}

TEST(WritePattern, RunPrintingNothingWritesNothing) {
    const ChildResult r = run_probe({.args = {"nothing"}});
    EXPECT_EQ(r.exit_status, 0);
    // The unfiltered log holds only the end of the main sequence, so the exit must cope with a
    // buffer that was never made.
    EXPECT_EQ(r.log, "x ") << "no buffer allocated, nothing written";
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace pexora::testing
