// expect: deleted.*message
// A reference to the message of a temporary does not extend the temporary's life.
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const int x = 1;
    const pexora::Arguments& m = pexora::format_args("{}"_fmt, x).message();
    return write(sink, m);
}
