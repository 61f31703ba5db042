#pragma once

// Thread identifiers of the console layer: small numbers handed out in order of first need,
// distinct from the operating system's thread ids, which reports show beside them.

#include <cstdint>
#include <string_view>

namespace pexora::detail {

// Never 0, so that 0 can mean "no thread" in the lock's owner field.
using ThreadId = std::uint64_t;

// The calling thread's identifier once given, else 0. Constant-initialised, so reading it needs
// no initialisation check.
extern thread_local constinit ThreadId this_thread_id;

// Gives the calling thread its identifier from a process-wide counter starting at 1.
[[nodiscard]] ThreadId assign_thread_id() noexcept;

// The calling thread's identifier, given on first call. Inline: `print` asks for it every time.
[[nodiscard]] inline ThreadId current_thread_id() noexcept {
    return this_thread_id != 0 ? this_thread_id : assign_thread_id();
}

// Records the calling thread as the main thread (done by the start routine).
void record_main_thread() noexcept;

// "main" for the recorded main thread (or, when none was recorded, the process's initial
// thread), "<unnamed>" for every other thread (threads have no given names in this layer).
[[nodiscard]] std::string_view current_thread_name() noexcept;

// The operating system's id of the calling thread.
[[nodiscard]] std::uint64_t os_thread_id() noexcept;

}  // namespace pexora::detail
