// expect: debug_hex_given_to_a_form_without_hexadecimal_digits.*"{:x\?}".*double
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

const double value = 1.5;

// The x before ? asks for hexadecimal digits, which a double's debug form does not write.
pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:x?}"_fmt, value));
}
