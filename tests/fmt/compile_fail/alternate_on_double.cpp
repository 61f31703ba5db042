// expect: alternate_given_to_a_form_without_alternate_form.*"{:#}".*double
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Adds `#` to a double with no form letter; compilation must fail on the type, whatever the value.
const double value = 1.5;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#}"_fmt, value));
}
