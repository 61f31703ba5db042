// expect: alternate_given_to_a_form_without_alternate_form.*"{:#s}".*bool
#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Puts `#` in front of the form letter `s` for a bool, which must not compile.
const bool value = true;

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#s}"_fmt, value));
}
