// expect: does not offer the form its placeholder asks for
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const std::vector<int> value{1, 2};

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, value));
}
