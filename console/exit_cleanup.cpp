#include "pexora/console/exit_cleanup.hpp"

#include <atomic>
#include <utility>

#include "pexora/console/block_sink.hpp"
#include "pexora/console/line_buffer.hpp"
#include "pexora/console/stack_overflow.hpp"
#include "pexora/console/stdout_handle.hpp"

namespace pexora::detail {
namespace {

std::atomic<bool> cleanup_done{false};

// The old buffer is flushed once unless a write of it is in progress (an interrupted write
// would be repeated); its storage goes with it.
void make_unbuffered(StdoutHandle& handle) {
    // std::exit from inside a value's rendering: the bytes of the line so far are flushed too.
    handle.settle_print_window();
    LineBuffer old = std::exchange(handle.buffer, LineBuffer{0});
    if (!old.in_write()) (void)old.flush_buffer();
}

void finish_stdout() {
    bool made_now = false;
    StdoutHandle& handle = stdout_handle_at_exit(made_now);
    if (made_now || !handle.lock.try_lock()) return;
    const RecursiveLockHold hold{handle.lock};
    // A block-buffered writer still alive (std::exit from inside its scope) goes out first.
    if (handle.bulk != nullptr) (void)handle.bulk->flush();
    make_unbuffered(handle);
}

}  // namespace

void exit_cleanup() {
    if (cleanup_done.exchange(true)) return;
    finish_stdout();
    remove_alternate_signal_stack();
}

}  // namespace pexora::detail
