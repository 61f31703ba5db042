#pragma once

// The order of the two console locks. A thread may wait for standard error's lock while it holds
// standard output's (a value printed to standard output that writes to standard error), but never
// the other way round: otherwise a value eprinted on one thread that prints, and a value printed
// on another that eprints, could each hold the lock the other waits for.

#include "pexora/console/recursive_lock.hpp"

namespace pexora::detail {

// Takes standard output's `lock` for the calling thread. When that means waiting and the thread
// holds standard error's lock (in the middle of a message of several writes), gives that up for
// the wait and takes it back afterwards. Yields false, taking nothing, at the lock's hold limit.
[[nodiscard]] bool lock_stdout(RecursiveLock& lock) noexcept;

}  // namespace pexora::detail
