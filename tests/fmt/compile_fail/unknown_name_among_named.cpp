// expect: names an argument that no named argument has
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const int w = 4;
    return write(sink, pexora::format_args("{a:>{width}}"_fmt, "a"_a = a, "w"_a = w));
}
