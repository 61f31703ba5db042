// expect: precision_given_to_a_form_that_takes_none.*"{:\.{}}".*int
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// An int takes no precision, and reading the number from a valid int argument does not alter that.
pexora::Result failing(pexora::TextSink& sink) {
    const int value = 1;
    const int precision = 4;
    return write(sink, pexora::format_args("{:.{}}"_fmt, value, precision));
}
