/*
 * Turns the environment variable into a style and remembers it in one atomic byte, with unknown
 * meaning not read yet.
 */
#include "pexora/console/backtrace_style.hpp"

#include <atomic>
#include <cstdlib>

namespace pexora::detail {
namespace {

std::atomic<BacktraceStyle> cached_style{BacktraceStyle::unknown};
static_assert(sizeof(cached_style) == 1 && std::atomic<BacktraceStyle>::is_always_lock_free);

}  // namespace

BacktraceStyle style_from_variable(const char* value) noexcept {
    if (value == nullptr || std::string_view{value} == "0") return BacktraceStyle::off;
    if (std::string_view{value} == "full") return BacktraceStyle::full;
    return BacktraceStyle::brief;
}

// A count of 2 or more gives full without touching the variable or the cache.
BacktraceStyle backtrace_style(unsigned failures_of_thread) noexcept {
    if (failures_of_thread > 1) return BacktraceStyle::full;
    // Relaxed order is enough because the byte stands alone and publishes no other data.
    BacktraceStyle style = cached_style.load(std::memory_order_relaxed);
    if (style != BacktraceStyle::unknown) return style;
    const BacktraceStyle read = style_from_variable(std::getenv(backtrace_variable));
    // Two threads may read the variable at once; the first value stored wins for both.
    if (cached_style.compare_exchange_strong(style, read, std::memory_order_relaxed)) return read;
    // The failed exchange has loaded the other thread's value into style.
    return style;
}

}  // namespace pexora::detail
