// expect: whose form has no alternate form
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const std::string value = "text";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#?}"_fmt, value));
}
