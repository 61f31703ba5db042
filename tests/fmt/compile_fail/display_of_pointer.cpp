// expect: type_does_not_offer_the_form_of_this_placeholder.*"{}".*const int
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// A typed pointer is not displayed through its target; the control prints one with the p form
// instead.
const int target = 0;
const int* const value = &target;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, value));
}
