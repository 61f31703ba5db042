// The lock word follows the three-state futex mutex of Drepper's "Futexes Are Tricky" (2011):
// a releaser makes a system call only when the word says someone may be asleep.

#include "pexora/console/recursive_lock.hpp"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pexora::detail {
namespace {

static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t) &&
                  std::atomic<std::uint32_t>::is_always_lock_free,
              "the futex system call needs the lock word as a plain 32-bit word");

// Rounds of spinning before a contended acquirer goes to sleep: a holder of standard output
// usually lets go within one write call, so a short spin often saves two system calls.
constexpr int spin_rounds = 100;

std::uint32_t* futex_word(std::atomic<std::uint32_t>& word) noexcept {
    return reinterpret_cast<std::uint32_t*>(&word);
}

// Sleeps while the word still holds `expected`; spurious returns are fine for the caller's loop.
void futex_wait(std::atomic<std::uint32_t>& word, std::uint32_t expected) noexcept {
    ::syscall(SYS_futex, futex_word(word), FUTEX_WAIT_PRIVATE, expected, nullptr, nullptr, 0);
}

void futex_wake_one(std::atomic<std::uint32_t>& word) noexcept {
    ::syscall(SYS_futex, futex_word(word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

}  // namespace

bool RecursiveLock::lock() noexcept {
    const ThreadId me = current_thread_id();
    if (owner_.load(std::memory_order_relaxed) == me) return enter_again();
    take_word();
    become_owner(me);
    return true;
}

bool RecursiveLock::try_lock() noexcept {
    const ThreadId me = current_thread_id();
    if (owner_.load(std::memory_order_relaxed) == me) return enter_again();
    std::uint32_t expected = free;
    if (!word_.compare_exchange_strong(expected, held, std::memory_order_acquire)) return false;
    become_owner(me);
    return true;
}

void RecursiveLock::unlock() noexcept {
    if (--hold_count_ != 0) return;
    owner_.store(0, std::memory_order_relaxed);
    if (word_.exchange(free, std::memory_order_release) == held_with_sleepers) futex_wake_one(word_);
}

bool RecursiveLock::enter_again() noexcept {
    if (hold_count_ == max_hold_count) return false;
    ++hold_count_;
    return true;
}

void RecursiveLock::take_word() noexcept {
    std::uint32_t expected = free;
    if (word_.compare_exchange_strong(expected, held, std::memory_order_acquire)) return;
    wait_for_word();
}

void RecursiveLock::wait_for_word() noexcept {
    for (int round = 0; round < spin_rounds && word_.load(std::memory_order_relaxed) == held; ++round) {
        __builtin_ia32_pause();
    }
    std::uint32_t expected = free;
    if (word_.compare_exchange_strong(expected, held, std::memory_order_acquire)) return;
    // From here on the word is set to "held with sleepers" whenever this thread takes it, since
    // it cannot know whether others sleep; at worst that costs the next release one wake call.
    while (word_.exchange(held_with_sleepers, std::memory_order_acquire) != free) {
        futex_wait(word_, held_with_sleepers);
    }
}

void RecursiveLock::become_owner(ThreadId me) noexcept {
    owner_.store(me, std::memory_order_relaxed);
    hold_count_ = 1;
}

}  // namespace pexora::detail
