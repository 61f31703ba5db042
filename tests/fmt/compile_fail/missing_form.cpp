// expect: type_does_not_offer_the_form_of_this_placeholder.*"{}".*NoForms
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// With neither a Display nor a Debug specialization, this type fails even on a placeholder without
// options.
struct NoForms {};

pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    const NoForms none;
    (void)none;
    (void)a;
    return write(sink, pexora::format_args("{}"_fmt, none));
}
