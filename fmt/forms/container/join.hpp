#pragma once

// `join(range, separator)`: the elements of a range one after another with a separator between
// them, each rendered in the placeholder's form under the placeholder's options, so those
// options apply to every element: `{:02x}` of `join(bytes, ", ")` is `0a, ff`. The separator is
// written as it is, between elements only. The joined value has exactly the forms its elements
// have, honouring what the element's form honours.
//
// `join` borrows the range (like `format_args` its arguments): use it within the full
// expression that formats it. A braced list works too: `join({1, 2, 3}, "-")`.

#include <cstddef>
#include <initializer_list>
#include <ranges>
#include <span>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

// A range and its separator, as `join` makes them; `View` is a cheap, borrowing view.
template <class View>
struct Joined {
    View elements;
    std::string_view separator;
};

template <std::ranges::input_range R>
[[nodiscard]] constexpr Joined<std::ranges::ref_view<const R>> join(const R& range,
                                                                    std::string_view separator) noexcept {
    return {std::ranges::ref_view<const R>{range}, separator};
}

template <class T>
[[nodiscard]] constexpr Joined<std::span<const T>> join(std::initializer_list<T> list,
                                                        std::string_view separator) noexcept {
    return {std::span<const T>{list.begin(), list.size()}, separator};
}

namespace detail {

// `Form` of a joined range: `Form` of each element, the separator between them.
template <template <class> class Form, class View>
struct JoinForm {
    using Element = std::ranges::range_value_t<const View>;
    static constexpr OptionSet honoured_options = honoured_options_of<Form<Element>>();

    static Result fmt(const Joined<View>& joined, Formatter& f)
        requires Offers<Element, Form>
    {
        bool first = true;
        for (const Element& element : joined.elements) {
            if (!first && !f.write_str(joined.separator)) return FormatError{};
            first = false;
            if (!Form<Element>::fmt(element, f)) return FormatError{};
        }
        return success;
    }
};

}  // namespace detail

template <class V>
struct Display<Joined<V>> : detail::JoinForm<Display, V> {};
template <class V>
struct Debug<Joined<V>> : detail::JoinForm<Debug, V> {};
template <class V>
struct Decimal<Joined<V>> : detail::JoinForm<Decimal, V> {};
template <class V>
struct Text<Joined<V>> : detail::JoinForm<Text, V> {};
template <class V>
struct LowerHex<Joined<V>> : detail::JoinForm<LowerHex, V> {};
template <class V>
struct UpperHex<Joined<V>> : detail::JoinForm<UpperHex, V> {};
template <class V>
struct Octal<Joined<V>> : detail::JoinForm<Octal, V> {};
template <class V>
struct Binary<Joined<V>> : detail::JoinForm<Binary, V> {};
template <class V>
struct UpperBinary<Joined<V>> : detail::JoinForm<UpperBinary, V> {};
template <class V>
struct Character<Joined<V>> : detail::JoinForm<Character, V> {};
template <class V>
struct Pointer<Joined<V>> : detail::JoinForm<Pointer, V> {};
template <class V>
struct Exponent<Joined<V>> : detail::JoinForm<Exponent, V> {};
template <class V>
struct UpperExponent<Joined<V>> : detail::JoinForm<UpperExponent, V> {};
template <class V>
struct Fixed<Joined<V>> : detail::JoinForm<Fixed, V> {};
template <class V>
struct UpperFixed<Joined<V>> : detail::JoinForm<UpperFixed, V> {};
template <class V>
struct General<Joined<V>> : detail::JoinForm<General, V> {};
template <class V>
struct UpperGeneral<Joined<V>> : detail::JoinForm<UpperGeneral, V> {};
template <class V>
struct HexFloat<Joined<V>> : detail::JoinForm<HexFloat, V> {};
template <class V>
struct UpperHexFloat<Joined<V>> : detail::JoinForm<UpperHexFloat, V> {};
// Conversions apply to each element too (`{:%F}` of a join of days), and the letters refused
// are those the element refuses.
template <class V>
struct Chrono<Joined<V>> : detail::JoinForm<Chrono, V> {
    static constexpr char unknown_conversion(std::string_view conversions) noexcept {
        return detail::unknown_conversion_of<Chrono<std::ranges::range_value_t<const V>>>(conversions);
    }
};

}  // namespace pexora
