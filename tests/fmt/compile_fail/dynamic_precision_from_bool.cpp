// expect: width_or_precision_from_an_argument_that_is_not_an_integer.*"{0:\.{1}}".*bool
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The double accepts a precision, so the error lies in its source: bool does not count as an
// integer here.
pexora::Result failing(pexora::TextSink& sink) {
    const double value = 1.0;
    const bool precision = true;
    return write(sink, pexora::format_args("{0:.{1}}"_fmt, value, precision));
}
