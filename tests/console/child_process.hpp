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
};

struct ChildSetup {
    std::vector<std::string> args{};  // after the program name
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

// Runs the probe and waits for it (killing it after a minute, which fails the test).
ChildResult run_probe(const ChildSetup& setup);

}  // namespace pexora::testing
