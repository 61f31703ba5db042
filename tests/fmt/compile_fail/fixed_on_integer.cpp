// expect: does not offer the form 'f' or 'F'
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const int value = 1;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:.2f}"_fmt, value));
}
