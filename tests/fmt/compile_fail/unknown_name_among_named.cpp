// expect: malformed_placeholder.*unknown_name.*"{0:>{width}}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Only the names a and w are bound, so width matches neither; the expected message shows a as
// position 0.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const int w = 4;
    return write(sink, pexora::format_args("{a:>{width}}"_fmt, "a"_a = a, "w"_a = w));
}
