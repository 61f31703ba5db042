// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:G}".*std::basic_string_view
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The characters look like a number, but the form is checked against the type, which is text.
const std::string_view value = "1.5";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:G}"_fmt, value));
}
