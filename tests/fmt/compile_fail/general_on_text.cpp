// expect: does not offer the form 'g' or 'G'
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const std::string_view value = "1.5";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:G}"_fmt, value));
}
