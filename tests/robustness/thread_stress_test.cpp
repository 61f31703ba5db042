// Runs the stress printer (many threads, multi-piece and nested prints) with standard output in
// a file, then parses every line back: each message must arrive whole, its lines next to each
// other, every thread's messages in order, none lost. Under ThreadSanitizer (scripts/robustness)
// a data race makes the printer exit with an error report, which fails the test too.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/robustness/stress_plan.hpp"

extern char** environ;

namespace pexora::testing {
namespace {

struct PrinterRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string read_all(const std::string& path) {
    std::ifstream in{path, std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the printer with standard output and error in temporary files.
PrinterRun run_printer() {
    // Named by this process, so that builds testing side by side do not share the files.
    const std::string base = ::testing::TempDir() + "stress_" + std::to_string(getpid());
    const std::string out_path = base + "_out.txt", err_path = base + "_err.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char* argv[] = {const_cast<char*>(STRESS_PRINTER_PATH), nullptr};
    pid_t pid = 0;
    PrinterRun run;
    if (posix_spawn(&pid, STRESS_PRINTER_PATH, &actions, nullptr, argv, environ) == 0) {
        int wait_status = 0;
        if (waitpid(pid, &wait_status, 0) == pid && WIFEXITED(wait_status))
            run.status = WEXITSTATUS(wait_status);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = read_all(out_path);
    run.err = read_all(err_path);
    std::remove(out_path.c_str());
    std::remove(err_path.c_str());
    return run;
}

// The expected text of message i of thread t, as its lines.
std::vector<std::string> expected_lines(unsigned t, unsigned i) {
    const std::string ti = std::to_string(t) + " " + std::to_string(i);
    switch (i % 4) {
        case 0: {
            const std::size_t n = stress::filler_length(t, i);
            return {"line " + ti + " " + std::to_string(n) + " " + std::string(n, stress::filler_byte(t)) +
                    " end"};
        }
        case 1: return {"first " + ti + " end", "outer " + ti + " end"};
        case 2: return {"split " + ti + " [inner " + ti + " end", "] end"};
        default: return {"short " + ti};
    }
}

// The thread a message's first line names: the number after the first space.
bool thread_of(const std::string& line, unsigned& t) {
    const auto space = line.find(' ');
    if (space == std::string::npos) return false;
    t = unsigned(std::strtoul(line.c_str() + space + 1, nullptr, 10));
    return t < stress::thread_count;
}

std::vector<std::string> split_lines(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(out.substr(start, end - start));
    }
    return lines;
}

TEST(ThreadStress, EveryMessageArrivesWholeAndInOrder) {
    const PrinterRun run = run_printer();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    ASSERT_EQ(run.out.back(), '\n') << "the output ends inside a line";
    const std::vector<std::string> lines = split_lines(run.out);
    std::vector<unsigned> next(stress::thread_count, 0);
    std::size_t at = 0;
    while (at < lines.size()) {
        unsigned t = 0;
        ASSERT_TRUE(thread_of(lines[at], t))
            << "line " << at << " names no thread: " << lines[at].substr(0, 80);
        ASSERT_LT(next[t], stress::messages_per_thread)
            << "line " << at << ": more messages than thread " << t << " sent";
        const std::vector<std::string> expected = expected_lines(t, next[t]);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_LT(at + k, lines.size())
                << "thread " << t << " message " << next[t] << " cut off at the end";
            ASSERT_EQ(lines[at + k], expected[k])
                << "line " << at + k << ": thread " << t << " message " << next[t];
        }
        at += expected.size();
        ++next[t];
    }
    for (unsigned t = 0; t < stress::thread_count; ++t) {
        EXPECT_EQ(next[t], stress::messages_per_thread) << "messages of thread " << t;
    }
}

}  // namespace
}  // namespace pexora::testing
