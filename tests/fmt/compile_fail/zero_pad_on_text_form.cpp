// expect: '0' is given to an argument whose form is not a number
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:05s}"_fmt, "text"));
}
