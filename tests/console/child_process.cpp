/*
 * Starts a program as a child with chosen descriptors and gathers what it writes and how it ended.
 * run_probe builds the arguments, environment and pipes before forking; the child wires its ends
 * to descriptors 0 to 3 and executes the program. The parent then closes its copies of the child's
 * ends, drains the output, error and log pipes together, and only afterwards waits for the child's
 * status.
 */
#include "tests/console/child_process.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>
#include <utility>

extern char** environ;

namespace pexora::testing {
namespace {

// Limits each poll, so it bounds a silence on the pipes, not the whole run: any output starts the
// minute again.
constexpr int timeout_ms = 60'000;

struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe make_pipe() {
    int fds[2];
    // Close-on-exec keeps stray pipe ends out of the executed program; a write end left open there
    // would delay end-of-file for the reader.
    if (::pipe2(fds, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe2: " << std::strerror(errno);
    return {fds[0], fds[1]};
}

// In the child: puts `from` at `target`, without the close-on-exec flag.
void place(int from, int target) {
    if (from == target) {
        ::fcntl(target, F_SETFD, 0);
    } else {
        ::dup2(from, target);
    }
}

// The runner's own PEXORA_BACKTRACE is dropped first, so an unset option means an unset variable
// in the child, whatever the runner's environment holds.
std::vector<std::string> child_environment(const ChildSetup& setup) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (!std::string_view{*e}.starts_with("PEXORA_BACKTRACE=")) env.emplace_back(*e);
    }
    if (setup.backtrace) env.push_back("PEXORA_BACKTRACE=" + *setup.backtrace);
    return env;
}

// The result borrows the strings' storage, so they must outlive it and stay unchanged; the closing
// null is the end mark execve needs.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

[[noreturn]] void exec_child(const ChildSetup& setup, int in, int out, int err, int log,
                             std::vector<char*>& argv, std::vector<char*>& envp) {
    ::signal(SIGPIPE, SIG_DFL);  // as a freshly started program would have it
    const rlimit no_core{0, 0};  // several probes abort or fault on purpose
    ::setrlimit(RLIMIT_CORE, &no_core);
    place(in, 0);
    // In this order no placement overwrites a descriptor still to be placed: every source is
    // above 2, and 3 is filled last, after whatever it held has been placed.
    if (out >= 0) place(out, 1);
    place(err, 2);
    place(log, 3);
    // With no pipe made for this kind, descriptor 1 is still the one inherited from the runner
    // until it is closed here.
    if (setup.stdout_kind == StdoutKind::closed) ::close(1);
    if (setup.close_stdin) ::close(0);
    if (setup.close_stderr) ::close(2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
}

// Reads all three pipes to their ends.
void collect(int out, int err, int log, ChildResult& result, pid_t pid) {
    // Polling all three at once keeps the child from blocking on one full pipe while the parent
    // waits on another.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {log, POLLIN, 0}};
    std::string* sinks[3] = {&result.out, &result.err, &result.log};
    int open_count = 3;
    for (int i = 0; i < 3; ++i) {
        // A negative descriptor marks an absent or finished stream: poll skips it, and it no
        // longer counts as open.
        if (fds[i].fd < 0) --open_count;
    }
    while (open_count > 0) {
        const int ready = ::poll(fds, 3, timeout_ms);
        if (ready == 0) {
            ADD_FAILURE() << "the probe did not finish in time";
            ::kill(pid, SIGKILL);
            return;
        }
        if (ready < 0 && errno == EINTR) continue;
        for (int i = 0; i < 3; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char chunk[4096];
            const ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, std::size_t(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

}  // namespace

ChildResult run_probe(const ChildSetup& setup) {
    std::vector<std::string> args{setup.program};
    args.insert(args.end(), setup.args.begin(), setup.args.end());
    std::vector<std::string> env = child_environment(setup);
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(env);

    Pipe out{};
    if (setup.stdout_kind == StdoutKind::pipe || setup.stdout_kind == StdoutKind::broken_pipe ||
        setup.stdout_kind == StdoutKind::unread_pipe)
        out = make_pipe();
    int unread = -1;
    // Moving the read end out of `out` makes collect skip it, while the pipe keeps a reader and so
    // fills up instead of breaking.
    if (setup.stdout_kind == StdoutKind::unread_pipe) std::swap(unread, out.read);
    if (setup.stdout_kind == StdoutKind::broken_pipe) {
        ::close(out.read);
        out.read = -1;
    }
    if (setup.stdout_kind == StdoutKind::dev_full) out.write = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    const Pipe err = make_pipe();
    const Pipe log = make_pipe();
    // Standard input: a pipe with nothing in it, whatever the test runner's own input is.
    const Pipe in = make_pipe();

    ChildResult result;
    const pid_t pid = ::fork();
    if (pid == 0) exec_child(setup, in.read, out.write, err.write, log.write, argv, envp);
    result.pid = pid;
    // Must precede collect: while the parent holds a write end, that pipe never reports its end.
    for (const int fd : {in.read, in.write, out.write, err.write, log.write}) {
        if (fd >= 0) ::close(fd);
    }
    collect(out.read, err.read, log.read, result, pid);
    int status = 0;
    while (::waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
    result.exited = WIFEXITED(status);
    result.exit_status = result.exited ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (unread >= 0) ::close(unread);
    return result;
}

}  // namespace pexora::testing
