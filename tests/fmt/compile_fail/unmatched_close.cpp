// expect: malformed_placeholder.*unmatched_close_brace.*"}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

struct NoForms {};

// A closing brace must be doubled to stand for itself, so this string fails even with no
// arguments.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const NoForms none;
    (void)none;
    (void)a;
    return write(sink, pexora::format_args("}"_fmt));
}
