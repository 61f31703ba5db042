#pragma once

// One value bound for rendering: a borrowed reference and the form it renders in.

#include "fmt/core/forms.hpp"

namespace pexora {

// An `Argument` borrows its value: the value must outlive every rendering of the message
// that holds the argument. The form is fixed here, not in the placeholder.
class Argument {
public:
    using FormatFn = Result (*)(const void* value, Formatter& f);

    template <Displayable T>
    [[nodiscard]] static constexpr Argument new_display(const T& value) noexcept {
        return Argument{&value, &render_display<T>};
    }

    template <Debuggable T>
    [[nodiscard]] static constexpr Argument new_debug(const T& value) noexcept {
        return Argument{&value, &render_debug<T>};
    }

    // Renders the bound value through `f` in the bound form.
    Result fmt(Formatter& f) const { return formatter_(value_, f); }

private:
    constexpr Argument(const void* value, FormatFn formatter) noexcept
        : value_{value}, formatter_{formatter} {}

    template <class T>
    static Result render_display(const void* value, Formatter& f) {
        return Display<T>::fmt(*static_cast<const T*>(value), f);
    }

    template <class T>
    static Result render_debug(const void* value, Formatter& f) {
        return Debug<T>::fmt(*static_cast<const T*>(value), f);
    }

    const void* value_;
    FormatFn formatter_;
};

}  // namespace pexora
