// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:a}".*long
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The a form is hexadecimal floating point; integers have x for their hexadecimal digits.
const long value = 16;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:a}"_fmt, value));
}
