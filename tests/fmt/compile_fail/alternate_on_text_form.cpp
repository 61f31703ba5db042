// expect: whose form has no alternate form
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const bool value = true;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#s}"_fmt, value));
}
