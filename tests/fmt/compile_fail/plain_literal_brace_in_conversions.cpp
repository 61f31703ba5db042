// expect: conversions_hold_no_braces
#include <chrono>

#include "pexora/fmt/chrono.hpp"

// A literal without the _fmt suffix is held to the same rule at compile time.
pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::sys_seconds now{};
    return write(sink, pexora::format_args("{:%H{}}", now, 5));
}
