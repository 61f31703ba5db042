// expect: type_does_not_offer_the_form_of_this_placeholder.*"{}".*std::optional
#include <optional>

#include "pexora/fmt/std.hpp"

using namespace pexora::literals;

const std::optional<int> value{5};

// An optional has a debug form but no display form, and holding 5 does not change that.
pexora::Result failing(pexora::TextSink& sink) {
    return write(sink, pexora::format_args("{}"_fmt, value));
}
