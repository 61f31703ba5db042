// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:X}".*bool
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// A bool does not count as an integer for the X form, though C++ would promote it to 1.
const bool value = true;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:X}"_fmt, value));
}
