// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:o}".*double
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The control uses o on an int; a double is not truncated to an integer to make it fit.
const double value = 1.5;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:o}"_fmt, value));
}
