// expect: malformed_placeholder.*invalid_position.*"{1x}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The `x` straight after the digit spoils the position, so the build must stop on the
// placeholder's own text.
struct NoForms {};

pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const NoForms none;
    (void)none;
    (void)a;
    return write(sink, pexora::format_args("{1x}"_fmt, a));
}
