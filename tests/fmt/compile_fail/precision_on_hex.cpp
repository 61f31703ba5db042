// expect: precision_given_to_a_form_that_takes_none.*"{:\.2x}".*int
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Two digits at least come from a zero and a width, as in {:02x}, not from a precision.
const int value = 1;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:.2x}"_fmt, value));
}
