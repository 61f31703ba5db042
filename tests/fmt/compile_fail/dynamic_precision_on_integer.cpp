// expect: a precision is given to an argument whose form takes none
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const int value = 1;
    const int precision = 4;
    return write(sink, pexora::format_args("{:.{}}"_fmt, value, precision));
}
