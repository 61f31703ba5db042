// expect: a precision is given to an argument whose form takes none
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const long double value = 1.5L;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:.2}"_fmt, value));
}
