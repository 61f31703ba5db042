// expect: does not offer the form its placeholder asks for
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// A list displays when its elements do; a pointer has no display form.
const int target = 1;
const std::vector<const int*> value{&target};

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, value));
}
