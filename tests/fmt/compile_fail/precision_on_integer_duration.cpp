// expect: precision_given_to_a_form_that_takes_none.*"{:\.2}".*std::chrono
#include <chrono>

#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

// A duration with an integer count takes no precision; duration<double> does, as {:.2} in
// std_types_control shows.
pexora::Result failing(pexora::TextSink& sink) {
    const std::chrono::milliseconds elapsed{5};
    return write(sink, pexora::format_args("{:.2}"_fmt, elapsed));
}
