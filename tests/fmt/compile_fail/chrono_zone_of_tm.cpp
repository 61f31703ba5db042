// expect: the_argument_type_has_no_conversion.*'z'.*"{:%T %z}".*tm
#include <ctime>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

// std::tm takes %T but not %z, which a sys_time does accept in std_types_control.
pexora::Result failing(pexora::TextSink& sink) {
    const std::tm fields{};
    return write(sink, pexora::format_args("{:%T %z}"_fmt, fields));
}
