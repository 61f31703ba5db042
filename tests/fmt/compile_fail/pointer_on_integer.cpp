// expect: does not offer the form 'p'
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const long value = 0;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:p}"_fmt, value));
}
