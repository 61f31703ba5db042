#pragma once

// Running out of memory for the standard-output buffer: there is no way to report it through
// standard output, and nothing sensible to go on with.

#include <cstddef>

namespace pexora::detail {

// Writes "memory allocation of <size> bytes failed" and, by the backtrace style, the note line
// or a backtrace to descriptor 2, then aborts.
[[noreturn, gnu::noinline]] void allocation_failure(std::size_t size);

}  // namespace pexora::detail
