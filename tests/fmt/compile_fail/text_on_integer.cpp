// expect: does not offer the form 's'
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const int value = 1;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:s}"_fmt, value));
}
