#pragma once

// Checks of the preconditions the code states in its comments (a big integer's capacity, a digit
// buffer's length), active where PEXORA_ASSERTIONS is 1: Debug and sanitised builds. Elsewhere a
// check costs nothing and its condition is not evaluated.
//
// A failed check calls the assertion handler, which must not return: the default one writes
// the condition, the message and the place to standard error and aborts. Tests replace it to
// see a check fail (for instance with one that reports and exits with a status of its own). If a
// handler returns, the process aborts all the same. The formatting core never throws, and a
// handler must not either: the checks sit in noexcept functions.

namespace pexora {

using AssertionHandler = void (*)(const char* condition, const char* message, const char* file, int line);

// Installs `handler` (the default one for nullptr) and yields the one it replaces.
AssertionHandler set_assertion_handler(AssertionHandler handler) noexcept;

namespace detail {

[[noreturn]] void assertion_failed(const char* condition, const char* message, const char* file,
                                   int line) noexcept;

}  // namespace detail

}  // namespace pexora

#if defined(PEXORA_ASSERTIONS) && PEXORA_ASSERTIONS
#define PEXORA_ASSERT(condition, message) \
    ((condition) ? void(0) : ::pexora::detail::assertion_failed(#condition, message, __FILE__, __LINE__))
#else
// The condition stays compiled (its names count as used) but is never evaluated.
#define PEXORA_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? 1 : 0))
#endif
