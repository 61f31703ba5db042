/*
 * Fills the call table with constant function addresses, so it is ready before any dynamic
 * initialiser runs.
 */
#include "pexora/console/system_calls.hpp"

#include <sys/mman.h>
#include <unistd.h>
#include <cstdlib>

namespace pexora::detail {

SystemCalls system_calls{
    .write = &::write,
    .signal = &::signal,
    .mmap = &::mmap,
    .mprotect = &::mprotect,
    .allocate = &std::malloc,
};

}  // namespace pexora::detail
