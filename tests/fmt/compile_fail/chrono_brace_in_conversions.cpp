// expect: malformed_placeholder.*brace_in_conversions.*"{:%H{}}"
#include <chrono>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

// Braces are refused inside conversions, so the {} after %H cannot take 5 as a count.
pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::sys_seconds now{};
    return write(sink, pexora::format_args("{:%H{}}"_fmt, now, 5));
}
