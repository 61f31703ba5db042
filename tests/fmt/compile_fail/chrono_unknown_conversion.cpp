// expect: the_argument_type_has_no_conversion.*'Q'.*"{:%F %Q}".*std::chrono
#include <chrono>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

// %F suits a time point; %Q is refused here, though std_types_control accepts it for a duration.
pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::sys_seconds now{};
    return write(sink, pexora::format_args("{:%F %Q}"_fmt, now));
}
