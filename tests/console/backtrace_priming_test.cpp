// The first backtrace() of a process loads the unwinder, which takes memory; a report made after
// running out of memory must not need any. This binary is linked like the programs (the C++
// run-time and its unwinder built in), so that nothing but backtrace() loads the unwinder library.

#include <gtest/gtest.h>

#include <execinfo.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

#include "pexora/console/backtrace.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer run-time's count of bytes in use (its allocator replaces the C library's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pexora {
namespace {

std::size_t allocated_bytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Memory in use grew across one backtrace() call.
bool backtrace_took_memory() {
    const std::size_t before = allocated_bytes();
    void* frames[16];
    EXPECT_GT(::backtrace(frames, 16), 0);
    return allocated_bytes() > before;
}

// First, in a child so that this process stays unprimed: the check below can fail.
TEST(BacktracePriming, AFirstBacktraceWithoutPrimingTakesMemory) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(backtrace_took_memory() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprimed first backtrace() took no memory";
}

TEST(BacktracePriming, APrimedBacktraceTakesNoMemory) {
    ::setenv("PEXORA_BACKTRACE", "1", 1);  // before anything reads the style
    detail::prime_backtrace();
    EXPECT_FALSE(backtrace_took_memory());
}

}  // namespace
}  // namespace pexora
