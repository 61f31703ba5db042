// expect: wrap a string known at run time as pexora::runtime
#include <string>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const std::string text = "{}";
    const int a = 1;
    return write(sink, pexora::format_args(text, a));
}
