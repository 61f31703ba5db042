// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:x}".*std::basic_string_view
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The x form writes a number's digits; text does not offer it, and its bytes are not dumped
// instead.
const std::string_view value = "text";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:x}"_fmt, value));
}
