#pragma once

// The part of a failure report that tells where the thread was: a backtrace, or a note saying
// how to get one.

#include "pexora/console/backtrace_style.hpp"

namespace pexora::detail {

// The most frames a backtrace shows; deeper stacks are cut at this many.
inline constexpr int max_backtrace_frames = 128;

// Writes "stack backtrace:" and one numbered line per frame of the calling thread to
// descriptor 2. Brief style starts at the frame that `failure_point` (a return address) lies in
// and leaves out the C library's start code; full style shows every frame.
void write_backtrace(BacktraceStyle style, const void* failure_point);

// The first backtrace() loads the unwinder, which allocates; a report after running out of
// memory must not. Does that first call now, once, unless the backtrace style is off (the report
// then needs no backtrace, and a run pays nothing).
void prime_backtrace() noexcept;

// The line telling how to get a backtrace.
void write_backtrace_note();

// The note for style off, a backtrace otherwise.
void write_backtrace_or_note(BacktraceStyle style, const void* failure_point);

}  // namespace pexora::detail
