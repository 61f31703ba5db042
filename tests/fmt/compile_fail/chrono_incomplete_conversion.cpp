// expect: malformed_placeholder.*incomplete_conversion.*"{:%F%}"
#include <chrono>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

// %F is complete, but the last % meets the closing brace with no letter after it.
pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::sys_seconds now{};
    return write(sink, pexora::format_args("{:%F%}"_fmt, now));
}
