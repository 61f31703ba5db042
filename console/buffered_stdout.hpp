#pragma once

// Block-buffered standard output, for programs that write a lot of it.
//
// `print` is line-buffered: every completed line leaves in a write call of its own, which is what
// a terminal or a pipe read line by line wants, and costs one system call per line. A program
// that writes many lines to a file or a pipe makes a `BufferedStdout` for the run of output:
//
//     pexora::BufferedStdout out;
//     for (int i = 0; i < n; ++i) out.print("line {} value {}\n"_fmt, i, values[i]);
//
// Its 64 KiB buffer is written when full, on `flush()` and when the writer goes out of scope.
// The writer holds standard output's lock for its whole life, so other threads' `print` calls
// wait until it is gone, and the calling thread's own `print` calls go into the same buffer, in
// order; text `print` left waiting before the writer was made is written first. Failures follow
// the rules of `print`: a failed write is a fatal failure (reported, status 101), never lost
// silently; a value whose rendering reports an error on its own is one too.

#include <cstddef>
#include <memory>

#include "pexora/console/recursive_lock.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/fmt.hpp"

namespace pexora {

namespace detail {
class BlockSink;
class StdoutHandle;
}  // namespace detail

class BufferedStdout {
public:
    static constexpr std::size_t buffer_size = 64 * 1024;

    // Takes standard output's lock (waiting for another thread's print to end), writes what
    // standard output still holds, and allocates the buffer.
    BufferedStdout();
    BufferedStdout(const BufferedStdout&) = delete;
    BufferedStdout& operator=(const BufferedStdout&) = delete;
    // Writes what is buffered and gives the lock back. A failed write is a fatal failure, so
    // this destructor may throw (see fatal_failure.hpp for where it cannot).
    ~BufferedStdout() noexcept(false);

    // Renders `message` into the buffer.
    void print(const Arguments& message);

    template <FixedString S, class... Ts>
    void print(FormatString<S> format, const Ts&... values) {
        print(format_args(format, values...));
    }

    // Writes what is buffered now.
    void flush();

private:
    detail::StdoutHandle& handle_;
    detail::RecursiveLockHold hold_;
    std::unique_ptr<detail::BlockSink> sink_;
    detail::BlockSink* outer_;  // the same thread's writer made before this one, if any
};

}  // namespace pexora
