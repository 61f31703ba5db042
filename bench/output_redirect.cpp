/*
 * Swaps descriptor 1 for another target and back, and supplies the pipe and /dev/null descriptors
 * to swap in; a failure while setting up aborts.
 */
#include "bench/output_redirect.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace bench {

StdoutRedirect::StdoutRedirect(int target) {
    // Text still buffered would otherwise reach the new target at a later flush.
    std::cout.flush();
    std::fflush(stdout);
    saved_ = ::dup(1);
    if (saved_ < 0 || ::dup2(target, 1) < 0) std::abort();
}

StdoutRedirect::~StdoutRedirect() {
    ::dup2(saved_, 1);
    ::close(saved_);
}

int dev_null() {
    static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    return fd;
}

namespace detail {

Pipe open_nonblocking_pipe() {
    int ends[2];
    // Nobody reads until the writer is done, so a full pipe must fail the write, not block it.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) std::abort();
    return {ends[0], ends[1]};
}

std::string drain_and_close(Pipe pipe) {
    ::close(pipe.write_end);
    std::string text;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipe.read_end, chunk, sizeof chunk)) > 0;)
        text.append(chunk, std::size_t(n));
    ::close(pipe.read_end);
    return text;
}

}  // namespace detail
}  // namespace bench
