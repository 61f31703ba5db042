// expect: argument_not_used.*int
#include <string>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Position 1 selects b, so a at position 0 is never read, which is an error.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1, b = 2;
    return write(sink, pexora::format_args("{1}", a, b));
}
