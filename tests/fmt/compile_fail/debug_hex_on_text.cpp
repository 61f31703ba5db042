// expect: debug_hex_given_to_a_form_without_hexadecimal_digits.*"{:x\?}".*std::basic_string_view
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const std::string_view value = "text";

// Text does have a debug form, so {:?} would pass; only the x before it is refused.
pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:x?}"_fmt, value));
}
