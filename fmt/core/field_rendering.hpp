#pragma once

// How a composite debug form renders each of its fields: with a formatter of the field's own,
// over the composite's sink, under the options the composite was given. A field's form may do
// what it likes with its formatter (`set_options` is public); nothing of it reaches the fields
// after it or the composite itself.

#include "pexora/fmt/core/argument.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/formatting_options.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

inline Result render_field(const Argument& field, TextSink& sink, const FormattingOptions& options) {
    Formatter own{sink, options};
    return field.fmt(own);
}

}  // namespace pexora::detail
