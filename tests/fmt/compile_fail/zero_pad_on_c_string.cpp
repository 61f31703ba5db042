// expect: zero_given_to_a_form_that_is_not_a_number.*"{:05}".*const char
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// The width of 5 would suit text; the 0 before it asks for padding meant for numbers.
const char* const value = "text";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:05}"_fmt, value));
}
