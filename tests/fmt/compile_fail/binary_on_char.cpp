// expect: type_does_not_offer_the_form_of_this_placeholder.*"{:B}".*char
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Requests `B` for a plain char, which must be refused although char is an integer type in C++.
const char value = 'a';

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:B}"_fmt, value));
}
