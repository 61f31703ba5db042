// expect: alternate_given_to_a_form_without_alternate_form.*"{:#}".*char32_t
#include <string_view>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// Applies `#` to a lone char32_t, which has to stop the build, so `failing` never runs.
const char32_t value = U'a';

pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{:#}"_fmt, value));
}
