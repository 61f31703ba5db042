// Runs the built debug demo as a child process, with standard output on a pipe.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string program = PEXORA_MAIN_BINARY;

constexpr std::string_view expected_output =
    "12 months in a year.\n"
    "\"Ebrazel\" \"Wendrax\" is the \"actor's\" name.\n"
    "Now Structure(3) will print!\n"
    "Now Deep(Structure(7)) will print!\n";

struct Outcome {
    int status = -1;  // as from waitpid
    std::string out;
    std::string err;
};

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(fd);
    return text;
}

// Starts `argv` with its standard output and standard error on pipes, reads both and waits for
// the child. With `reader_closed` the standard-output pipe has no reader from the start, so
// the child's first write to it fails.
Outcome run(const std::vector<std::string>& argv, bool reader_closed = false) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    if (reader_closed) close(out[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    for (const int fd : {out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    if (!reader_closed) posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Outcome result;
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (!reader_closed) result.out = read_all(out[0]);
    result.err = read_all(err[0]);
    if (spawned == 0) waitpid(pid, &result.status, 0);
    return result;
}

bool exited_with(const Outcome& r, int code) { return WIFEXITED(r.status) && WEXITSTATUS(r.status) == code; }

TEST(DebugDemoProgram, PrintsItsFourLinesAndExitsWithZero) {
    const Outcome r = run({program});
    EXPECT_TRUE(exited_with(r, 0)) << "wait status " << r.status;
    EXPECT_EQ(r.out, expected_output);
    EXPECT_EQ(r.err, "");
}

TEST(DebugDemoProgram, ClosedPipeIsAFatalFailure) {
    const Outcome r = run({program}, /*reader_closed=*/true);
    EXPECT_TRUE(exited_with(r, 101)) << "wait status " << r.status;
    EXPECT_NE(r.err, "") << "a failure report on standard error";
}

// One write to descriptor 1 as strace -xx logs it: `write(1, "\x31\x32", 2) = 2`, every byte
// as \xHH. Yields the bytes, or nothing when the line has another shape or the write was short.
std::optional<std::string> stdout_write(const std::string& line) {
    const std::string prefix = "write(1, \"";
    if (!line.starts_with(prefix)) return std::nullopt;
    std::string bytes;
    std::size_t i = prefix.size();
    for (; line.compare(i, 2, "\\x") == 0 && i + 4 <= line.size(); i += 4) {
        bytes += char(std::stoi(line.substr(i + 2, 2), nullptr, 16));
    }
    // The call's end, then strace's alignment spaces, then the result: all bytes written.
    const std::string count = std::to_string(bytes.size());
    const std::string call_end = "\", " + count + ")";
    if (line.compare(i, call_end.size(), call_end) != 0) return std::nullopt;
    i = line.find_first_not_of(' ', i + call_end.size());
    if (i == std::string::npos || line.substr(i) != "= " + count) return std::nullopt;
    return bytes;
}

TEST(DebugDemoProgram, WritesEachLineInOneCall) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const std::string trace =
        (std::filesystem::temp_directory_path() / ("debug_demo_writes." + std::to_string(getpid()))).string();
    // Leak detection does not work under a tracer; the program's output is what is checked here.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const Outcome r = run({"strace", "-qq", "-xx", "-s", "4096", "-e", "trace=write", "-o", trace, program});
    EXPECT_TRUE(exited_with(r, 0)) << "wait status " << r.status;
    EXPECT_EQ(r.out, expected_output);

    std::ifstream log{trace};
    std::vector<std::string> writes;
    for (std::string line; std::getline(log, line);) {
        if (!line.starts_with("write(1,")) continue;
        const auto bytes = stdout_write(line);
        ASSERT_TRUE(bytes) << "not a whole write of hex-escaped bytes: " << line;
        writes.push_back(*bytes);
    }
    std::filesystem::remove(trace);
    std::vector<std::string> lines;
    std::istringstream expected{std::string(expected_output)};
    for (std::string line; std::getline(expected, line);)
        lines.push_back(line + "\n");
    EXPECT_EQ(writes, lines);
}

}  // namespace
