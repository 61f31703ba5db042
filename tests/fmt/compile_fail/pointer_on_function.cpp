// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:p}"
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The control passes object pointers to the p form; a function pointer does not offer it, even
// when non-null.
void some_function() {}
void (*const value)() = &some_function;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:p}"_fmt, value));
}
