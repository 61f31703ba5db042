// expect: width or precision is taken from an argument that is not an integer
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const int value = 1;
    const double width = 4.0;
    return write(sink, pexora::format_args("{:{}}"_fmt, value, width));
}
