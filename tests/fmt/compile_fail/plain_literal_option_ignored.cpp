// expect: precision_given_to_a_form_that_takes_none.*int
#include <string>

#include "pexora/fmt/fmt.hpp"

using namespace pexora::literals;

// An option that the form cannot honour is an error here, not silently dropped.
pexora::Result failing(pexora::TextSink& sink) {
    const int a = 1;
    return write(sink, pexora::format_args("{:.2}", a));
}
