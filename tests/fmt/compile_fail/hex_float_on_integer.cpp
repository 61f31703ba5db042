// expect: does not offer the form 'a' or 'A'
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const long value = 16;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:a}"_fmt, value));
}
