// expect: does not offer the form 'X'
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const bool value = true;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:X}"_fmt, value));
}
