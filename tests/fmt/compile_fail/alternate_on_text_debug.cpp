// expect: alternate_given_to_a_form_without_alternate_form.*"{:#\?}".*basic_string
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Asks for a std::string through `?` with `#` added, a pairing that has to be refused during
// compilation.
const std::string value = "text";

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#?}"_fmt, value));
}
