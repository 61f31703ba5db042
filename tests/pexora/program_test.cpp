// Runs the built display demo as a child process and checks what it writes and how it ends.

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

const std::string program = PEXORA_DISPLAY_DEMO;

constexpr std::string_view expected_output =
    "Structure S[i32] => 7 will print!\n"
    "Compare structures:\n"
    "Display: (0, 14)\n"
    "Debug: MinMax(0, 14)\n"
    "The big range is (-300, 300) and the small is (-3, 3)\n"
    "Compare points:\n"
    "Display: x: 3.3, y: 7.2\n"
    "Debug: Point2D { x: 3.3, y: 7.2 }\n"
    "Compare complex:\n"
    "Display: 3.3 | + 7.2i\n"
    "Debug: Complex { r: 3.3, i: 7.2 }\n"
    "Compare complex:\n"
    "Display: 3.3 | - 7.2i\n"
    "Debug: Complex { r: 3.3, i: -7.2 }\n";

// Where the child's standard output leads: a pipe that is read back, a pipe with no reader, so
// that writes fail with EPIPE, or /dev/full, where they fail with ENOSPC.
enum class Stdout { pipe, closed_pipe, full_device };

// The initial status of -1 does not decode as a normal exit on Linux, so `exited_with` is false
// for a child that was never started.
struct ProgramRun {
    int status = -1;  // as waitpid yields it
    std::string out;
    std::string err;
};

// Reads until end of file or an error. End of file comes only when every write end of the pipe is
// closed, in this process as well as in the child.
std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    return text;
}

// Starts `argv` with standard output as asked and standard error on a pipe, and waits for it.
// The output of short runs fits in the pipes, so reading them one after the other is safe.
ProgramRun run(const std::vector<std::string>& argv, Stdout kind = Stdout::pipe) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (kind == Stdout::full_device) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    if (kind == Stdout::closed_pipe) {
        close(out[0]);  // the reader is gone before the child starts
    } else {
        posix_spawn_file_actions_addclose(&actions, out[0]);
    }
    // File actions run in the order they were added, so these closes must come after the dup2
    // calls that still need out[1] and err[1].
    for (int fd : {out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);

    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, which outlive the spawn call.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    // The `p` variant searches PATH, which a bare name such as `strace` needs. Failure comes back
    // as the return value, and `pid` is then not usable.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Without closing these two copies, `read_all` would wait forever for the end of file, even
    // after the child has ended.
    close(out[1]);
    close(err[1]);
    ProgramRun result;
    // With closed_pipe, out[0] was closed before the spawn, so its number must be neither read nor
    // closed again.
    if (kind != Stdout::closed_pipe) result.out = read_all(out[0]);
    result.err = read_all(err[0]);
    if (kind != Stdout::closed_pipe) close(out[0]);
    close(err[0]);
    // Waiting comes after reading, because a child blocked on a full pipe could not end.
    if (spawned == 0) waitpid(pid, &result.status, 0);
    return result;
}

bool exited_with(const ProgramRun& r, int code) {
    return WIFEXITED(r.status) && WEXITSTATUS(r.status) == code;
}

std::vector<std::string> expected_lines() {
    std::vector<std::string> lines;
    std::istringstream text{std::string(expected_output)};
    for (std::string line; std::getline(text, line);)
        lines.push_back(line + "\n");
    return lines;
}

TEST(DisplayDemoProgram, PrintsItsFourteenLinesAndExitsWithZero) {
    const ProgramRun r = run({program});
    EXPECT_TRUE(exited_with(r, 0)) << "wait status " << r.status;
    EXPECT_EQ(r.out, expected_output);
    EXPECT_EQ(r.err, "");
}

// The bytes of one `write(1, "\xHH...", n) = n` line of strace -xx, which writes every byte of a
// string as \xHH; nothing when the line is not a complete write to descriptor 1.
std::optional<std::string> stdout_write(const std::string& line) {
    const std::string start = "write(1, \"";
    if (!line.starts_with(start)) return std::nullopt;
    std::string bytes;
    std::size_t i = start.size();
    // Takes four characters per byte. For `\x41\x0a", 2) = 2` after the prefix, i goes from 10 to
    // 14 to 18 and `bytes` becomes "A\n".
    for (; line.compare(i, 2, "\\x") == 0 && i + 4 <= line.size(); i += 4) {
        bytes += char(std::stoi(line.substr(i + 2, 2), nullptr, 16));
    }
    // The requested count and the returned count must both equal the number of decoded bytes. In
    // the example the rest has to be `", 2) = 2`; a short write ending in `", 5) = 2` is refused.
    const std::string end = "\", " + std::to_string(bytes.size()) + ") = " + std::to_string(bytes.size());
    if (line.substr(i) != end) return std::nullopt;
    return bytes;
}

TEST(DisplayDemoProgram, WritesEachLineInOneCall) {
    if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const std::filesystem::path trace =
        std::filesystem::temp_directory_path() / ("display_demo_writes." + std::to_string(getpid()));
    // Set in this process, and reaches the child because `run` passes `environ` on.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // leak detection does not work under a tracer
    const ProgramRun r =
        run({"strace", "-qq", "-xx", "-s", "4096", "-e", "trace=write", "-o", trace.string(), program});
    EXPECT_TRUE(exited_with(r, 0)) << "wait status " << r.status;
    EXPECT_EQ(r.out, expected_output);

    std::vector<std::string> writes;
    std::ifstream log{trace};
    for (std::string line; std::getline(log, line);) {
        if (!line.starts_with("write(1,")) continue;
        const auto bytes = stdout_write(line);
        ASSERT_TRUE(bytes.has_value()) << "a partial or unexpected write: " << line;
        writes.push_back(*bytes);
    }
    std::filesystem::remove(trace);
    // Compares call by call: a line split over two writes fails, and so do two lines joined in
    // one, though the output would be the same.
    EXPECT_EQ(writes, expected_lines());
}

TEST(DisplayDemoProgram, ClosedPipeEndsTheRunWithStatus101AndAReport) {
    const ProgramRun r = run({program}, Stdout::closed_pipe);
    // Status 101 needs a normal exit, so a child killed by SIGPIPE would fail here.
    EXPECT_TRUE(exited_with(r, 101)) << "wait status " << r.status;
    EXPECT_NE(r.err.find("failed printing to stdout: Broken pipe (os error 32)\n"), std::string::npos)
        << r.err;
}

TEST(DisplayDemoProgram, FullDeviceEndsTheRunWithStatus101AndAReport) {
    const ProgramRun r = run({program}, Stdout::full_device);
    EXPECT_TRUE(exited_with(r, 101)) << "wait status " << r.status;
    EXPECT_NE(r.err.find("failed printing to stdout: No space left on device (os error 28)\n"),
              std::string::npos)
        << r.err;
}

}  // namespace
