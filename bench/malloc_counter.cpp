// Counts the calls of malloc, calloc and realloc of the whole process by defining them in the
// executable, where they take precedence over the C library's, and forwarding to the C library's
// own entry points. Only for builds without sanitizers, whose run-times define these themselves.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "bench/process_counts.hpp"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {
std::atomic<std::uint64_t> calls{0};
}

std::optional<std::uint64_t> bench::malloc_calls() noexcept { return calls.load(std::memory_order_relaxed); }

extern "C" {
void* malloc(std::size_t size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    calls.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void free(void* p) { __libc_free(p); }
}
