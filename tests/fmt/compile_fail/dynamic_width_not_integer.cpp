// expect: width_or_precision_from_an_argument_that_is_not_an_integer.*"{:{}}".*double
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The argument's type decides, not its value: 4.0 is whole, yet a double cannot give a width.
pexora::Result failing(pexora::TextSink& sink) {
    const int value = 1;
    const double width = 4.0;
    return write(sink, pexora::format_args("{:{}}"_fmt, value, width));
}
