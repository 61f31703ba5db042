// expect: does not offer the form 'b' or 'B'
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const char value = 'a';

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:B}"_fmt, value));
}
