#pragma once

// Display forms of ranges, pairs and tuples, as the user-facing text of a collection:
//   - a list `[1, 2, 3]`, a set `{1, 2}`, a map `{1: "a", 2: "b"}` (what is a set or a map is
//     told as for the debug forms, container_forms.hpp), a pair or tuple `(1, "a")`;
//   - each element in its display form, except texts and characters, which are quoted and
//     escaped by their debug forms (`["a", "b"]`, `['a']`), so that a separator inside an
//     element cannot be mistaken for one between elements; nested collections nest;
//   - `n` (`{:n}`, the `Unbracketed` form) leaves out the outermost brackets: `1, 2, 3`.
// Separators and brackets are written as they are; no option reaches the elements (a form of
// an element with options is `join`, join.hpp). Texts (and anything that converts to one) are
// not collections, nor is a range whose elements are of its own type (a path).

#include <initializer_list>
#include <ranges>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "pexora/fmt/core/argument.hpp"
#include "pexora/fmt/core/debug_collections.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"
#include "pexora/fmt/forms/container/container_forms.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

namespace detail {

// Texts and characters are quoted inside a collection's display form.
template <class T>
concept QuotedElement = TextLike<T> || CharacterType<T>;

// The form of one element inside a collection's display form.
template <class T>
struct ElementDisplay {
    using Form = std::conditional_t<QuotedElement<T>, Debug<T>, Display<T>>;
    static Result fmt(const T& value, Formatter& f)
        requires requires(Formatter& g) { Form::fmt(value, g); }
    {
        return Form::fmt(value, f);
    }
};

template <class T>
concept DisplayedElement = Offers<T, ElementDisplay>;

template <class R>
concept DisplayedRange = !TextLike<R> && std::ranges::input_range<const R> &&
                         !std::same_as<std::remove_cvref_t<std::ranges::range_value_t<const R>>, R>;

template <class R>
concept DisplayedMap = DisplayedRange<R> && HasKeyType<R> && HasMappedType<R> &&
                       requires(const std::ranges::range_value_t<const R>& element) {
                           requires DisplayedElement<std::remove_cvref_t<decltype(element.first)>>;
                           requires DisplayedElement<std::remove_cvref_t<decltype(element.second)>>;
                       };

template <class R>
concept DisplayedList =
    DisplayedRange<R> && !HasMappedType<R> && DisplayedElement<std::ranges::range_value_t<const R>>;

template <class T>
struct IsTuple : std::false_type {};
template <class A, class B>
struct IsTuple<std::pair<A, B>> : std::true_type {};
template <class... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};

template <class T>
concept DisplayedTuple = IsTuple<T>::value && []<std::size_t... I>(std::index_sequence<I...>) {
    return (DisplayedElement<std::remove_cvref_t<std::tuple_element_t<I, T>>> && ...);
}(std::make_index_sequence<std::tuple_size_v<T>>{});

struct Brackets {
    std::string_view open;
    std::string_view close;
};

inline constexpr Brackets no_brackets{"", ""};

template <class R>
Result display_range(const R& range, Formatter& f, Brackets brackets) {
    using Element = std::ranges::range_value_t<const R>;
    // The collection's options are not the elements': each element renders plainly.
    Formatter plain{f.buf()};
    DebugEntries entries{plain, brackets.open, brackets.close};
    for (const Element& element : range) {
        if constexpr (DisplayedMap<R>) {
            entries.entry(Argument::new_form<ElementDisplay>(element.first),
                          Argument::new_form<ElementDisplay>(element.second));
        } else {
            entries.entry(Argument::new_form<ElementDisplay>(element));
        }
    }
    return entries.finish();
}

template <class T>
Result display_tuple(const T& tuple, Formatter& f, Brackets brackets) {
    Formatter plain{f.buf()};
    DebugEntries entries{plain, brackets.open, brackets.close};
    std::apply(
        [&](const auto&... fields) { (entries.entry(Argument::new_form<ElementDisplay>(fields)), ...); },
        tuple);
    return entries.finish();
}

template <class R>
constexpr Brackets brackets_of() noexcept {
    if constexpr (HasKeyType<R>) return {"{", "}"};
    return {"[", "]"};
}

}  // namespace detail

template <class R>
    requires detail::DisplayedList<R> || detail::DisplayedMap<R>
struct Display<R> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const R& range, Formatter& f) {
        return detail::display_range(range, f, detail::brackets_of<R>());
    }
};

template <class R>
    requires detail::DisplayedList<R> || detail::DisplayedMap<R>
struct Unbracketed<R> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const R& range, Formatter& f) {
        return detail::display_range(range, f, detail::no_brackets);
    }
};

template <detail::DisplayedTuple T>
struct Display<T> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const T& tuple, Formatter& f) { return detail::display_tuple(tuple, f, {"(", ")"}); }
};

template <detail::DisplayedTuple T>
struct Unbracketed<T> {
    static constexpr OptionSet honoured_options{};
    static Result fmt(const T& tuple, Formatter& f) {
        return detail::display_tuple(tuple, f, detail::no_brackets);
    }
};

}  // namespace pexora
