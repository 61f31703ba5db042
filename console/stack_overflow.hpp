#pragma once

// Telling a stack overflow apart from any other segmentation fault: the fault address lies in
// the unmapped gap just below the thread's stack (a large frame jumps past the first page). The
// handler runs on an alternate signal stack, since the thread's own stack is exhausted then.

namespace pexora::detail {

// For the calling thread: records an address inside its stack and, where SIGSEGV and SIGBUS still have their
// default action, sets up an alternate signal stack (unless one is active) and installs the
// handler. An alternate stack that cannot be made is a fatal failure.
void install_stack_overflow_detection();

// Switches off and unmaps the alternate signal stack made by the call above; called on the thread
// that made it, and does nothing on any other thread or when none was made.
void remove_alternate_signal_stack() noexcept;

}  // namespace pexora::detail
