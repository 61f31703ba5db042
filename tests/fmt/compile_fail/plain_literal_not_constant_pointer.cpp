// expect: wrap a string known at run time as pexora::runtime
#include "pexora/fmt/fmt.hpp"

// A format string held in a pointer, as one read from a file would be, given where a literal goes.
pexora::Result failing(pexora::TextSink& sink, const char* text) {
    const int a = 1;
    return write(sink, pexora::format_args(text, a));
}
