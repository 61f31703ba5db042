// expect: type_does_not_offer_the_form_of_this_placeholder.*double
#include <string>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Without the _fmt suffix the placeholder is still checked against double at compile time.
pexora::Result failing(pexora::TextSink& sink) {
    const double a = 1.0;
    return write(sink, pexora::format_args("{:x}", a));
}
