// expect: a precision is given to an argument whose form takes none
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const int value = 7;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:.2d}"_fmt, value));
}
