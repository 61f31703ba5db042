#pragma once

// The console layer's seam to the operating system: every call whose failure a test needs to
// provoke or whose pattern a test needs to watch goes through this table. Production code never
// changes it; a test program may replace members before `run_program` starts.

#include <sys/types.h>
#include <csignal>
#include <cstddef>

namespace pexora::detail {

struct SystemCalls {
    // Every write on descriptors 1 and 2.
    ssize_t (*write)(int descriptor, const void* bytes, std::size_t count);
    // Setting the disposition of SIGPIPE at start.
    sighandler_t (*signal)(int signal_number, sighandler_t handler);
    // The alternate signal stack and its guard page.
    void* (*mmap)(void* address, std::size_t length, int protection, int flags, int descriptor, off_t offset);
    int (*mprotect)(void* address, std::size_t length, int protection);
    // The storage of the standard-output line buffer; released with std::free.
    void* (*allocate)(std::size_t size);
};

// The table in use; initially the C library's functions.
extern SystemCalls system_calls;

}  // namespace pexora::detail
