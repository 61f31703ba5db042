// expect: type_does_not_offer_the_form_of_this_placeholder.*"{}".*Plain
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// No format_as is declared for this enum, unlike paint::Color in std_types_control, so it has no
// display form.
enum class Plain { a, b };

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, Plain::a));
}
