// expect: sign_given_to_a_form_that_writes_no_sign.*"{:\+p}".*const void
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The p form itself is offered, but an address has no sign, so + cannot be honoured.
const void* const value = nullptr;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:+p}"_fmt, value));
}
