#pragma once

// Points descriptor 1 somewhere else for a scope, for benchmarks of printing: to /dev/null while
// timing, and to a pipe to read back what one line wrote.

#include <string>

namespace bench {

// While it lives, descriptor 1 refers to what `target` refers to. Flushes the C and C++ standard
// streams first so nothing of the benchmark's own report goes astray.
class StdoutRedirect {
public:
    explicit StdoutRedirect(int target);
    ~StdoutRedirect();
    StdoutRedirect(const StdoutRedirect&) = delete;
    StdoutRedirect& operator=(const StdoutRedirect&) = delete;

private:
    int saved_;
};

// A descriptor open for writing on /dev/null, opened once.
[[nodiscard]] int dev_null();

// What `emit()` wrote to descriptor 1 (at most one pipe's worth).
template <class Emit>
std::string captured_stdout(Emit emit);

namespace detail {
struct Pipe {
    int read_end;
    int write_end;
};
[[nodiscard]] Pipe open_nonblocking_pipe();
[[nodiscard]] std::string drain_and_close(Pipe pipe);
}  // namespace detail

template <class Emit>
std::string captured_stdout(Emit emit) {
    const detail::Pipe pipe = detail::open_nonblocking_pipe();
    {
        StdoutRedirect to_pipe{pipe.write_end};
        emit();
    }
    return detail::drain_and_close(pipe);
}

}  // namespace bench
