#include "pexora/console/thread_id.hpp"

#include <sys/syscall.h>
#include <unistd.h>
#include <atomic>

namespace pexora::detail {
namespace {

std::atomic<ThreadId> last_thread_id{0};
std::atomic<ThreadId> main_thread_id{0};

// Incremented by compare-and-swap. At one new thread per nanosecond 64 bits last for centuries,
// so running out (a wrap to 0, which means "no thread") is not checked.
ThreadId next_thread_id() noexcept {
    ThreadId last = last_thread_id.load(std::memory_order_relaxed);
    while (!last_thread_id.compare_exchange_weak(last, last + 1, std::memory_order_relaxed)) {
    }
    return last + 1;
}

}  // namespace

thread_local constinit ThreadId this_thread_id = 0;

ThreadId assign_thread_id() noexcept {
    this_thread_id = next_thread_id();
    return this_thread_id;
}

void record_main_thread() noexcept { main_thread_id.store(current_thread_id(), std::memory_order_relaxed); }

// Without a recorded main thread (a program not started by run_program), the main thread is
// the one whose operating-system id is the process id.
std::string_view current_thread_name() noexcept {
    const ThreadId main = main_thread_id.load(std::memory_order_relaxed);
    const bool is_main =
        main != 0 ? main == current_thread_id() : os_thread_id() == std::uint64_t(::getpid());
    return is_main ? "main" : "<unnamed>";
}

std::uint64_t os_thread_id() noexcept { return std::uint64_t(::syscall(SYS_gettid)); }

}  // namespace pexora::detail
