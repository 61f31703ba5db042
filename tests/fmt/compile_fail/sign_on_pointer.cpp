// expect: whose form writes no sign
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const void* const value = nullptr;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:+p}"_fmt, value));
}
