// expect: unknown_type
#include <string>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The first placeholder is valid; the q in the second is no known type.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    return write(sink, pexora::format_args("{} {:q}", a));
}
