// expect: whose form has no alternate form
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const double value = 1.5;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#?}"_fmt, value));
}
