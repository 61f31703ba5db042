// expect: malformed_placeholder.*invalid_dynamic_count.*"{:{1x}}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The inner braces may hold a position or a name; 1x begins with a digit but is neither.
pexora::Result failing(pexora::TextSink& sink) {
    const int value = 1;
    const int width = 4;
    return write(sink, pexora::format_args("{:{1x}}"_fmt, value, width));
}
