#pragma once

// The end-of-run step for standard output.

namespace pexora::detail {

// Runs once per process; later calls do nothing. Flushes what standard output still holds
// (ignoring any error) and makes it unbuffered, so that every later `print` writes each piece at
// once; leaves it untouched when another thread holds it. Then removes the main thread's
// alternate signal stack.
void exit_cleanup();

}  // namespace pexora::detail
