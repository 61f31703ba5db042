// expect: width or precision is taken from an argument that is not an integer
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const double value = 1.0;
    const bool precision = true;
    return write(sink, pexora::format_args("{0:.{1}}"_fmt, value, precision));
}
