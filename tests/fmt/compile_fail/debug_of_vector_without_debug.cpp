// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:\?}".*std::vector
#include <vector>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// With no Debug specialization for the element type, the vector around it has no debug form
// either.
struct NoForms {};
const std::vector<NoForms> value(2);

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:?}"_fmt, value));
}
