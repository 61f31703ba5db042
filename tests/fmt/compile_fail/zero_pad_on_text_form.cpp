// expect: zero_given_to_a_form_that_is_not_a_number.*"{:05s}"
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Naming the s form explicitly does not make the zero acceptable for text.
pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:05s}"_fmt, "text"));
}
