// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:E}".*int
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// An int is not converted to floating point for the exponent form; its own type must offer it.
const int value = 1;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:E}"_fmt, value));
}
