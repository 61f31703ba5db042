// expect: has_no_conversion_with_this_letter<'z'>
#include <ctime>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

pexora::Result failing(pexora::TextSink& sink) {
    const std::tm fields{};
    return write(sink, pexora::format_args("{:%T %z}"_fmt, fields));
}
