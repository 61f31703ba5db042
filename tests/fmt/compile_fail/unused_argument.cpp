// expect: argument_not_used.*int
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

struct NoForms {};

// Arguments are counted by position: {1} reads the second a, and the first stays unused.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const NoForms none;
    (void)none;
    (void)a;
    return write(sink, pexora::format_args("{1}"_fmt, a, a));
}
