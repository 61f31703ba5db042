// expect: a precision is given to an argument whose form takes none
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const int value = 1;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:.2x}"_fmt, value));
}
