#pragma once

// std::error_code as `category:value`, the category's name and the number: `generic:2`,
// `system:32`. Both forms write the same text; the message text of the code is left out, since
// obtaining it allocates a string. No options: the two parts are written as they are.

#include <system_error>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

namespace detail {

Result write_error_code(const std::error_code& code, Formatter& f);

}  // namespace detail

template <>
struct Display<std::error_code> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const std::error_code& code, Formatter& f) { return detail::write_error_code(code, f); }
};

template <>
struct Debug<std::error_code> : Display<std::error_code> {};

}  // namespace pexora
