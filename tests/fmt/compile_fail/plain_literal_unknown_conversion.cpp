// expect: the_argument_type_has_no_conversion.*'G'
#include <chrono>

#include "pexora/fmt/chrono.hpp"

// %Y fits a sys_days and %G does not; the expected message names that letter.
pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::sys_days day{};
    return write(sink, pexora::format_args("{:%Y %G}", day));
}
