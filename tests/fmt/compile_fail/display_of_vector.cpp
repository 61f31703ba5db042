// expect: type_does_not_offer_the_form_of_this_placeholder.*"{}".*std::vector
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// A list displays when its elements do; a pointer has no display form.
const int target = 1;
const std::vector<const int*> value{&target};

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, value));
}
