// Runs the built debug demo as a child process, with standard output on a pipe.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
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
};

// Starts `argv` with its standard output on a pipe, reads all of it and waits for the child.
Outcome run(const std::vector<std::string>& argv) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    Outcome result;
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) result.out.append(buffer, std::size_t(n));
    close(pipe_fds[0]);
    if (spawned == 0) waitpid(pid, &result.status, 0);
    return result;
}

bool exited_with(const Outcome& r, int code) { return WIFEXITED(r.status) && WEXITSTATUS(r.status) == code; }

TEST(DebugDemoProgram, PrintsItsFourLinesAndExitsWithZero) {
    const Outcome r = run({program});
    EXPECT_TRUE(exited_with(r, 0)) << "wait status " << r.status;
    EXPECT_EQ(r.out, expected_output);
}

// Decodes strace's -xx form of a string: every byte as \xHH.
std::string from_hex_escapes(const std::string& s) {
    std::string bytes;
    for (std::size_t i = 0; i + 4 <= s.size() && s.compare(i, 2, "\\x") == 0; i += 4) {
        bytes += char(std::stoi(s.substr(i + 2, 2), nullptr, 16));
    }
    return bytes;
}

TEST(DebugDemoProgram, WritesEachLineInOneCall) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const std::string trace = (std::filesystem::temp_directory_path() /
                               ("debug_demo_writes." + std::to_string(getpid()))).string();
    // Leak detection does not work under a tracer; the program's output is what is checked here.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const Outcome r = run({"strace", "-qq", "-xx", "-s", "4096", "-e", "trace=write", "-o", trace, program});
    EXPECT_TRUE(exited_with(r, 0)) << "wait status " << r.status;
    EXPECT_EQ(r.out, expected_output);

    std::ifstream log{trace};
    std::vector<std::string> writes;
    const std::regex write_to_stdout{R"re(^write\(1, "((?:\\x[0-9a-f]{2})*)", (\d+)\) += (\d+)$)re"};
    for (std::string line; std::getline(log, line);) {
        std::smatch m;
        if (line.starts_with("write(1,")) {
            ASSERT_TRUE(std::regex_match(line, m, write_to_stdout)) << line;
            writes.push_back(from_hex_escapes(m[1]));
        }
    }
    std::filesystem::remove(trace);
    std::vector<std::string> lines;
    std::istringstream expected{std::string(expected_output)};
    for (std::string line; std::getline(expected, line);) lines.push_back(line + "\n");
    EXPECT_EQ(writes, lines);
}

}  // namespace
