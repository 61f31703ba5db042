/*
 * Keeps and gathers running totals that a benchmark reads before and after its loop: write calls,
 * calls of operator new and calls of malloc. The operator new forms defined here end in one of two
 * counting helpers, which take memory from the C heap, and the operator delete forms give it back
 * with free. Nothing resets the totals, so only the difference of two snapshots has meaning. The
 * write count belongs to the calling thread, so both snapshots must come from the same one.
 */
#include "bench/process_counts.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

namespace bench {
namespace {

// Relaxed order is enough, as no other data is published through the count.
std::atomic<std::uint64_t> new_calls{0};

// The number after "syscw: " in the thread's I/O accounting, or 0 if the kernel keeps none.
std::uint64_t write_calls_now() noexcept {
    const int fd = ::open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[512];
    const ssize_t length = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (length <= 0) return 0;
    const std::string_view io{text, std::size_t(length)};
    // The digits start 7 characters after the match, the length of the label. "syscw: 42" gives 4,
    // then 4 * 10 + 2 = 42, and the line end stops the loop.
    const std::size_t at = io.find("syscw: ");
    if (at == std::string_view::npos) return 0;
    std::uint64_t count = 0;
    for (std::size_t i = at + 7; i < io.size() && io[i] >= '0' && io[i] <= '9'; ++i)
        count = count * 10 + std::uint64_t(io[i] - '0');
    return count;
}

void* counted_new(std::size_t size) {
    new_calls.fetch_add(1, std::memory_order_relaxed);
    // operator new must return a non-null pointer even for size 0, while malloc(0) may return
    // null, so one byte is requested.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc{};
}

void* counted_aligned_new(std::size_t size, std::align_val_t alignment) {
    new_calls.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = std::size_t(alignment);
    // The size is rounded up to a multiple of the alignment, as the C standard asked of
    // aligned_alloc: 20 bytes at alignment 16 become 35 / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc{};
}

}  // namespace

std::uint64_t operator_new_calls() noexcept { return new_calls.load(std::memory_order_relaxed); }

ProcessCounts process_counts_now() noexcept {
    // Where malloc is counted, a plain new appears in both allocation totals, because counted_new
    // calls malloc.
    return {write_calls_now(), operator_new_calls(), malloc_calls()};
}

}  // namespace bench

// The replaceable global allocation functions, counted. The nothrow forms and the array forms
// go through these, so each allocation counts once.
void* operator new(std::size_t size) { return bench::counted_new(size); }
void* operator new[](std::size_t size) { return bench::counted_new(size); }
void* operator new(std::size_t size, std::align_val_t a) { return bench::counted_aligned_new(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return bench::counted_aligned_new(size, a); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // The exception must not leave a noexcept function; callers of this form expect null on
        // failure.
        return bench::counted_new(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// free accepts memory from both malloc and aligned_alloc, so the delete forms need not know which
// helper supplied it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
