// expect: deleted.*Arguments
// A message copied out of the temporary that holds its argument list would point into freed
// stack once that temporary is gone.
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const int x = 1;
    const pexora::Arguments m = pexora::format_args("{}"_fmt, x);
    return write(sink, m);
}
