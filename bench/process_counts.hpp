#pragma once

// What a benchmark loop costs beyond time: write system calls and heap allocations, read before
// and after the loop.
//
// Write calls: the "syscw" count of /proc/thread-self/io, which the kernel raises on every
// write-family system call (write, writev, pwrite...) of the calling thread. Reading it makes
// read calls only. Allocations: calls of the replaceable global operator new (every form), and,
// in builds without sanitizers, calls of malloc, calloc and realloc, which this binary defines
// over the C library's own (so a C library's allocations, such as a stdio buffer, count too).

#include <cstdint>
#include <optional>

namespace bench {

struct ProcessCounts {
    std::uint64_t write_calls = 0;
    std::uint64_t operator_new_calls = 0;
    std::optional<std::uint64_t> malloc_calls;  // empty where the build cannot count them
};

// The counts so far. Allocates nothing.
[[nodiscard]] ProcessCounts process_counts_now() noexcept;

// The calls of operator new so far, and of malloc where counted (see above).
[[nodiscard]] std::uint64_t operator_new_calls() noexcept;
[[nodiscard]] std::optional<std::uint64_t> malloc_calls() noexcept;

}  // namespace bench
