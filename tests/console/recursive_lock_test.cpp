#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "pexora/console/recursive_lock.hpp"

namespace pexora::detail {
namespace {

TEST(RecursiveLock, OwnerEntersAgainWithoutWaiting) {
    RecursiveLock lock;
    ASSERT_TRUE(lock.lock());
    ASSERT_TRUE(lock.lock());
    ASSERT_TRUE(lock.try_lock());
    lock.unlock();
    lock.unlock();
    lock.unlock();
    // Free again: another thread can take it at once.
    bool taken = false;
    std::thread other{[&] {
        taken = lock.try_lock();
        if (taken) lock.unlock();
    }};
    other.join();
    EXPECT_TRUE(taken);
}

TEST(RecursiveLock, TryLockFailsWhileAnotherThreadHoldsIt) {
    RecursiveLock lock;
    ASSERT_TRUE(lock.lock());
    bool taken = true;
    std::thread other{[&] { taken = lock.try_lock(); }};
    other.join();
    EXPECT_FALSE(taken);
    lock.unlock();
}

// Many threads incrementing a plain counter under the lock, with nested holds and enough
// contention that some of them sleep on the lock word: every increment survives.
TEST(RecursiveLock, ExcludesOtherThreadsUnderContention) {
    RecursiveLock lock;
    long counter = 0;
    constexpr int thread_count = 8;
    constexpr int rounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                ASSERT_TRUE(lock.lock());
                ASSERT_TRUE(lock.lock());
                const long seen = counter;
                if (i % 64 == 0) std::this_thread::yield();
                counter = seen + 1;
                lock.unlock();
                lock.unlock();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counter, long(thread_count) * rounds);
}

}  // namespace
}  // namespace pexora::detail
