// expect: does not offer the form its placeholder asks for
#include <optional>

#include "pexora/fmt/std.hpp"

using namespace pexora::literals;

const std::optional<int> value{5};

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, value));
}
