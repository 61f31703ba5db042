// expect: precision_given_to_a_form_that_takes_none.*"{:\.2d}".*int
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The precision is not read as a minimum digit count, as printf would read it.
const int value = 7;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:.2d}"_fmt, value));
}
