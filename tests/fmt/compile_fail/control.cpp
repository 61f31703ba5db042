// The positive control: a well-formed use of every construct the failing cases get wrong.
#include "fmt/fmt.hpp"

using namespace pexora::literals;

struct NoForms {};

pexora::Result control(pexora::TextSink& sink) {
    const int a = 1;
    const long b = 2;
    return write(sink, pexora::format_args("{{{}}} {1:?} {0}\n"_fmt, a, b));
}
