/*
 * Plays back the scripted outcomes one per call, turning each into the count and error number that
 * a write yields.
 */
#include "fuzz/stdout_writes/write_script.hpp"

#include <algorithm>
#include <cerrno>

namespace pexora::fuzz {

WriteReturn WriteScript::next(std::size_t requested) {
    const ScriptedWrite w = next_ < writes_.size() ? writes_[next_] : ScriptedWrite{};
    ++next_;
    switch (w.outcome) {
        case WriteOutcome::everything: break;
        case WriteOutcome::part:
            // The division rounds down: 100 bytes at share 128 give 50, but 3 bytes at share 10
            // give 0, raised to 1 because a count of 0 means nothing was written.
            return {std::ptrdiff_t(std::max<std::size_t>(1, requested * w.share / 256)), 0};
        case WriteOutcome::interrupted: return {-1, EINTR};
        case WriteOutcome::bad_descriptor: return {-1, EBADF};
        case WriteOutcome::broken_pipe: return {-1, EPIPE};
        case WriteOutcome::nothing_written: return {0, 0};
    }
    return {std::ptrdiff_t(requested), 0};
}

bool WriteScript::has_faults() const noexcept {
    return std::any_of(writes_.begin(), writes_.end(),
                       [](const ScriptedWrite& w) { return w.outcome != WriteOutcome::everything; });
}

}  // namespace pexora::fuzz
