// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:%S}".*int
#include "pexora/fmt/chrono.hpp"

using namespace pexora::literals;

// A plain int holds no time value for %S to read, whatever its variable is called.
pexora::Result failing(pexora::TextSink& sink) {
    const int seconds = 5;
    return write(sink, pexora::format_args("{:%S}"_fmt, seconds));
}
