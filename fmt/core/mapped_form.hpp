#pragma once

// A form that renders a value as another value in the same form: an enumeration through the
// value its `format_as` returns, a std::byte as its unsigned char. `MappedForm<Form, From, Map>`
// is `Form` of `From` when `Form` of the mapped type exists: it renders `Map(value)` with that
// form and honours exactly what that form honours. When the mapped type lacks `Form`, so does
// `From` (its `fmt` is constrained away), and the format string reports the missing form.

#include <type_traits>
#include <utility>

#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora::detail {

template <template <class> class Form, class From, auto Map>
struct MappedForm {
    using Mapped = std::remove_cvref_t<decltype(Map(std::declval<const From&>()))>;

    static constexpr OptionSet honoured_options = honoured_options_of<Form<Mapped>>();

    static Result fmt(const From& value, Formatter& f)
        requires Offers<Mapped, Form>
    {
        // The mapped value may be a temporary: it lives until the form has written it.
        return Form<Mapped>::fmt(Map(value), f);
    }
};

}  // namespace pexora::detail
