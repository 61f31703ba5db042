// expect: whose form writes no sign
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const std::string_view value = "text";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{: }"_fmt, value));
}
