#pragma once

// A lock that its owner may take again: standard output is held for the whole rendering of a
// message, and a value's rendering operation may itself print.

#include <atomic>
#include <cstdint>
#include <limits>

#include "pexora/console/thread_id.hpp"

namespace pexora::detail {

class RecursiveLock {
public:
    static constexpr std::uint32_t max_hold_count = std::numeric_limits<std::uint32_t>::max();

    // Takes the lock for the calling thread, sleeping while another thread holds it. Yields
    // false, and takes nothing, when the caller already holds it `max_hold_count` times.
    [[nodiscard]] bool lock() noexcept;

    // Takes the lock only if that needs no waiting: the caller owns it (and may hold it once
    // more) or nobody does.
    [[nodiscard]] bool try_lock() noexcept;

    // Gives back one hold; the last one frees the lock and wakes one sleeping thread.
    void unlock() noexcept;

private:
    // Lock word states.
    static constexpr std::uint32_t free = 0;
    static constexpr std::uint32_t held = 1;
    static constexpr std::uint32_t held_with_sleepers = 2;

    [[nodiscard]] bool enter_again() noexcept;
    void take_word() noexcept;
    void wait_for_word() noexcept;
    void become_owner(ThreadId me) noexcept;

    std::atomic<ThreadId> owner_{0};
    std::atomic<std::uint32_t> word_{free};
    std::uint32_t hold_count_ = 0;  // touched by the owner only
};

// Gives back one hold of a lock when it goes out of scope (a fatal failure unwinding through
// `print`), unless given back earlier with `release`.
class [[nodiscard]] RecursiveLockHold {
public:
    explicit RecursiveLockHold(RecursiveLock& lock) noexcept : lock_{&lock} {}
    RecursiveLockHold(const RecursiveLockHold&) = delete;
    RecursiveLockHold& operator=(const RecursiveLockHold&) = delete;
    ~RecursiveLockHold() { release(); }

    void release() noexcept {
        if (lock_ != nullptr) lock_->unlock();
        lock_ = nullptr;
    }

private:
    RecursiveLock* lock_;
};

}  // namespace pexora::detail
