// expect: padding_given_to_a_form_that_does_not_pad.*"{:>9}".*std::vector
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The vector does display, since int does, but that form cannot honour the width of 9.
const std::vector<int> value{1, 2};

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:>9}"_fmt, value));
}
