#pragma once

// The options the text forms honour (the scalar-value arithmetic they need is in utf8.hpp).
//
// Both forms of a text take a width (with fill and alignment: left unless asked otherwise) and
// a precision, which keeps the first p scalar values of the text. Nothing else means anything
// for a text, so `{:+}` or `{:x?}` of one is a compile error.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora::detail {

inline constexpr OptionSet text_options{Option::padding, Option::precision};

}  // namespace pexora::detail
