#pragma once

// One value bound for rendering: a borrowed reference and the form it renders in.

#include "pexora/fmt/core/forms.hpp"

namespace pexora {

namespace detail {
struct ArgumentBinder;
}  // namespace detail

// An `Argument` borrows its value: the value must outlive every rendering of the message
// that holds the argument. The form is fixed here, not in the placeholder.
class Argument {
public:
    using FormatFn = Result (*)(const void* value, Formatter& f);

    // Binds `value` with the `fmt` of the form `Form` (a trait template of forms.hpp).
    template <template <class> class Form, Offers<Form> T>
    [[nodiscard]] static constexpr Argument new_form(const T& value) noexcept {
        return Argument{&value, &render<Form, T>};
    }

    template <Displayable T>
    [[nodiscard]] static constexpr Argument new_display(const T& value) noexcept {
        return new_form<Display>(value);
    }
    template <Debuggable T>
    [[nodiscard]] static constexpr Argument new_debug(const T& value) noexcept {
        return new_form<Debug>(value);
    }
    template <Offers<LowerHex> T>
    [[nodiscard]] static constexpr Argument new_lower_hex(const T& value) noexcept {
        return new_form<LowerHex>(value);
    }
    template <Offers<UpperHex> T>
    [[nodiscard]] static constexpr Argument new_upper_hex(const T& value) noexcept {
        return new_form<UpperHex>(value);
    }
    template <Offers<Octal> T>
    [[nodiscard]] static constexpr Argument new_octal(const T& value) noexcept {
        return new_form<Octal>(value);
    }
    template <Offers<Binary> T>
    [[nodiscard]] static constexpr Argument new_binary(const T& value) noexcept {
        return new_form<Binary>(value);
    }
    template <Offers<UpperBinary> T>
    [[nodiscard]] static constexpr Argument new_upper_binary(const T& value) noexcept {
        return new_form<UpperBinary>(value);
    }
    template <Offers<Character> T>
    [[nodiscard]] static constexpr Argument new_character(const T& value) noexcept {
        return new_form<Character>(value);
    }
    template <Offers<Pointer> T>
    [[nodiscard]] static constexpr Argument new_pointer(const T& value) noexcept {
        return new_form<Pointer>(value);
    }
    template <Offers<Exponent> T>
    [[nodiscard]] static constexpr Argument new_exponent(const T& value) noexcept {
        return new_form<Exponent>(value);
    }
    template <Offers<UpperExponent> T>
    [[nodiscard]] static constexpr Argument new_upper_exponent(const T& value) noexcept {
        return new_form<UpperExponent>(value);
    }

    template <Offers<Decimal> T>
    [[nodiscard]] static constexpr Argument new_decimal(const T& value) noexcept {
        return new_form<Decimal>(value);
    }
    template <Offers<Text> T>
    [[nodiscard]] static constexpr Argument new_text(const T& value) noexcept {
        return new_form<Text>(value);
    }
    template <Offers<Fixed> T>
    [[nodiscard]] static constexpr Argument new_fixed(const T& value) noexcept {
        return new_form<Fixed>(value);
    }
    template <Offers<UpperFixed> T>
    [[nodiscard]] static constexpr Argument new_upper_fixed(const T& value) noexcept {
        return new_form<UpperFixed>(value);
    }
    template <Offers<General> T>
    [[nodiscard]] static constexpr Argument new_general(const T& value) noexcept {
        return new_form<General>(value);
    }
    template <Offers<UpperGeneral> T>
    [[nodiscard]] static constexpr Argument new_upper_general(const T& value) noexcept {
        return new_form<UpperGeneral>(value);
    }
    template <Offers<HexFloat> T>
    [[nodiscard]] static constexpr Argument new_hex_float(const T& value) noexcept {
        return new_form<HexFloat>(value);
    }
    template <Offers<UpperHexFloat> T>
    [[nodiscard]] static constexpr Argument new_upper_hex_float(const T& value) noexcept {
        return new_form<UpperHexFloat>(value);
    }

    // Renders the bound value through `f` in the bound form.
    Result fmt(Formatter& f) const { return formatter_(value_, f); }

private:
    friend struct detail::ArgumentBinder;

    constexpr Argument(const void* value, FormatFn formatter) noexcept
        : value_{value}, formatter_{formatter} {}

    template <template <class> class Form, class T>
    static Result render(const void* value, Formatter& f) {
        return Form<T>::fmt(*static_cast<const T*>(value), f);
    }

    const void* value_;
    FormatFn formatter_;
};

namespace detail {

// Binds a value known by its address, for the binding of compiled strings: it picks each
// placeholder's value out of an array of addresses instead of out of a tuple, which spares the
// compiler an overload resolution of `std::get` per placeholder.
struct ArgumentBinder {
    template <template <class> class Form, class T>
    [[nodiscard]] static constexpr Argument bind(const void* value) noexcept {
        return Argument{value, &Argument::render<Form, T>};
    }
};

}  // namespace detail

}  // namespace pexora
