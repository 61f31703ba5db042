// expect: does not offer the form its placeholder asks for
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

enum class Plain { a, b };

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, Plain::a));
}
