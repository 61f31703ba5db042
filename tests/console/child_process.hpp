#pragma once

// Running the console probe as a child process with descriptors set up by the test.

#include <optional>
#include <string>
#include <vector>

namespace pexora::testing {

enum class StdoutKind {
    pipe,         // read by the test
    broken_pipe,  // a pipe whose reader closed before the child started
    dev_full,     // every write fails with ENOSPC
    closed,
    unread_pipe,  // a pipe the test does not read until the child has ended, so it fills up
};

struct ChildSetup {
    std::vector<std::string> args{};  // after the program name
    std::string program = CONSOLE_PROBE_PATH;
    StdoutKind stdout_kind = StdoutKind::pipe;
    bool close_stdin = false;
    bool close_stderr = false;
    std::optional<std::string> backtrace{};  // PEXORA_BACKTRACE; unset when empty
};

struct ChildResult {
    bool exited = false;
    int exit_status = -1;
    int signal = 0;  // the terminating signal when not exited
    std::string out;
    std::string err;
    std::string log;  // the probe's seam log (descriptor 3)
    int pid = 0;
};

// Runs the program (the console probe unless another is named) and waits for it (killing it after a minute, which fails the test).
ChildResult run_probe(const ChildSetup& setup);

}  // namespace pexora::testing
