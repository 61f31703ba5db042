// expect: malformed_placeholder.*locale_specific.*"{:L}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// L is rejected as part of the placeholder's grammar, so the int argument plays no part.
const int value = 1234;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:L}"_fmt, value));
}
