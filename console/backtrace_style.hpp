#pragma once

// How much of the stack a failure report shows, chosen by one environment variable.

#include <cstdint>
#include <string_view>

namespace pexora::detail {

inline constexpr char backtrace_variable[] = "PEXORA_BACKTRACE";

enum class BacktraceStyle : std::uint8_t {
    unknown,  // not read yet
    off,      // the note line instead of a backtrace
    brief,    // the program's frames only
    full,     // every frame
};

// The style a value of the variable asks for: unset or "0" off, "full" full, anything else brief.
[[nodiscard]] BacktraceStyle style_from_variable(const char* value) noexcept;

// Full from a thread's second failure on; otherwise the variable's style, read at the first
// need and kept for the rest of the process.
[[nodiscard]] BacktraceStyle backtrace_style(unsigned failures_of_thread) noexcept;

}  // namespace pexora::detail
