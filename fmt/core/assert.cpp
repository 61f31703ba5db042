#include "pexora/fmt/core/assert.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace pexora {

namespace {

void report_and_abort(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "pexora: assertion failed: %s (%s) at %s:%d\n", message, condition, file, line);
    std::abort();
}

std::atomic<AssertionHandler> handler{report_and_abort};

}  // namespace

AssertionHandler set_assertion_handler(AssertionHandler replacement) noexcept {
    return handler.exchange(replacement != nullptr ? replacement : report_and_abort);
}

namespace detail {

void assertion_failed(const char* condition, const char* message, const char* file, int line) noexcept {
    handler.load()(condition, message, file, line);
    std::abort();  // a handler that returns leaves nothing sound to go on with
}

}  // namespace detail

}  // namespace pexora
