#pragma once

// An argument of a format string read at run time: the form is picked by the string, so the
// argument carries, besides the borrowed value, a table of its type's forms (a rendering function
// for each form it offers, null for the others), what each form honours, and how to read the
// value as a width or precision.

#include <array>
#include <optional>
#include <string_view>

#include "pexora/fmt/core/dynamic_count.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/named_argument.hpp"

namespace pexora::detail {

using FormFn = Result (*)(const void* value, Formatter& f);
using CountFn = std::optional<std::uint16_t> (*)(const void* value);

// Everything about a type that a run-time string may ask, one constant table per type. What it
// offers is kept as flags beside the functions: a plain literal is checked while compiling, and
// some compilers (g++ under -fsanitize=undefined) do not treat comparing a function's address
// with null as a constant expression.
struct TypeForms {
    std::array<FormFn, form_count> render;
    std::array<bool, form_count> offered;
    std::array<OptionSet, form_count> honoured;
    CountFn count;  // null when the type cannot give a width or precision
    bool counts;    // whether `count` is there
    char (*unknown_conversion)(std::string_view conversions) noexcept;  // see forms.hpp's Chrono
};

template <Form F, class T>
Result render_form(const void* value, Formatter& f) {
    return FormTrait<F>::template type<T>::fmt(*static_cast<const T*>(value), f);
}

// The rendering function of form `F` of `T`, or null when `T` does not offer it.
template <Form F, class T>
constexpr FormFn form_fn() noexcept {
    if constexpr (offers_form<F, T>) {
        return &render_form<F, T>;
    } else {
        return nullptr;
    }
}

template <class T>
std::optional<std::uint16_t> count_of(const void* value) {
    return count_value(*static_cast<const T*>(value));
}

template <class T, std::size_t... F>
constexpr TypeForms type_forms(std::index_sequence<F...>) noexcept {
    CountFn count = nullptr;
    if constexpr (CountType<T>) count = &count_of<T>;
    return {{form_fn<Form(F), T>()...},
            {offers_form<Form(F), T>...},
            FormsOf<T>::honoured_options,
            count,
            CountType<T>,
            &unknown_conversion_for<T>};
}

template <class T>
inline constexpr TypeForms type_forms_of = type_forms<T>(std::make_index_sequence<form_count>{});

}  // namespace pexora::detail

namespace pexora::detail {

// What a format string may ask of an argument's type, without its value: enough to check a
// string while compiling, against the argument types alone.
class ArgumentShape {
public:
    template <class A>
    [[nodiscard]] static constexpr ArgumentShape of() noexcept {
        using Of = ArgumentOf<A>;
        return ArgumentShape{&type_forms_of<typename Of::type>, Of::name};
    }

    [[nodiscard]] constexpr bool offers(Form form) const noexcept {
        return forms_->offered[std::size_t(form)];
    }
    [[nodiscard]] constexpr OptionSet honoured(Form form) const noexcept {
        return forms_->honoured[std::size_t(form)];
    }
    [[nodiscard]] constexpr bool is_count() const noexcept { return forms_->counts; }
    // The first letter of `conversions` that the type's chrono form lacks, or '\0'.
    [[nodiscard]] constexpr char unknown_conversion(std::string_view conversions) const noexcept {
        return forms_->unknown_conversion(conversions);
    }
    [[nodiscard]] constexpr std::string_view name() const noexcept { return name_; }
    [[nodiscard]] constexpr const TypeForms& forms() const noexcept { return *forms_; }

private:
    constexpr ArgumentShape(const TypeForms* forms, std::string_view name) noexcept
        : forms_{forms}, name_{name} {}

    const TypeForms* forms_;
    std::string_view name_;
};

}  // namespace pexora::detail

namespace pexora {

// One argument of a run-time format string: a borrowed value and its type's shape.
class DynamicArgument {
public:
    // Borrows `argument`'s value (a `NamedArgument` gives its value and its name).
    template <class A>
    [[nodiscard]] static constexpr DynamicArgument of(const A& argument) noexcept {
        return DynamicArgument{&detail::ArgumentOf<A>::value(argument), detail::ArgumentShape::of<A>()};
    }

    [[nodiscard]] constexpr const detail::ArgumentShape& shape() const noexcept { return shape_; }

    // The value as a width or precision; nothing when out of range. Needs `shape().is_count()`.
    [[nodiscard]] std::optional<std::uint16_t> count() const { return shape_.forms().count(value_); }

    // Renders the value in `form`, which its type must offer.
    Result fmt(detail::Form form, Formatter& f) const {
        return shape_.forms().render[std::size_t(form)](value_, f);
    }

private:
    constexpr DynamicArgument(const void* value, detail::ArgumentShape shape) noexcept
        : value_{value}, shape_{shape} {}

    const void* value_;
    detail::ArgumentShape shape_;
};

}  // namespace pexora
