// expect: a fill, alignment or width is given to an argument whose form does not pad
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const std::vector<int> value{1, 2};

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:>9}"_fmt, value));
}
