// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:c}".*double
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Requests `c` for a double; that 65.0 is a whole number must not help, since the type decides.
const double value = 65.0;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:c}"_fmt, value));
}
