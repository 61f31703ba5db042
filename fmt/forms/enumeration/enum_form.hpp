#pragma once

// Enumerations have no form of their own: an enumerator is not a number, and printing its
// underlying value where a name was meant hides mistakes. A program gives an enumeration its
// forms with one free function `format_as`, declared beside the enumeration (it is found by
// argument-dependent lookup), that returns a formattable value:
//
//   enum class Color { red, green };
//   constexpr std::string_view format_as(Color c) { return c == Color::red ? "red" : "green"; }
//
// The enumeration then has every form the returned value has, with the same options: `{}` of
// `Color::red` is `red`, `{:?}` is `"red"` (the debug form of the text), `{:>5}` pads it. To
// show the underlying number, ask for it: `pexora::underlying(e)` is the value as its integer
// type, or `format_as` may return `pexora::underlying(e)` to make the number the enumeration's
// forms (then `{:d}` and `{:x}` of it work too).

#include <type_traits>

#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/mapped_form.hpp"

namespace pexora {

// The underlying integer of an enumerator, for printing it as a number on purpose.
template <class E>
    requires std::is_enum_v<E>
[[nodiscard]] constexpr std::underlying_type_t<E> underlying(E value) noexcept {
    return static_cast<std::underlying_type_t<E>>(value);
}

namespace detail {

// An enumeration whose program has declared its `format_as`.
template <class E>
concept EnumWithFormatAs = std::is_enum_v<E> && requires(E value) { format_as(value); };

template <EnumWithFormatAs E>
constexpr auto call_format_as(const E& value) {
    return format_as(value);
}

template <template <class> class Form, class E>
using EnumForm = MappedForm<Form, E, &call_format_as<E>>;

}  // namespace detail

template <detail::EnumWithFormatAs E>
struct Display<E> : detail::EnumForm<Display, E> {};
template <detail::EnumWithFormatAs E>
struct Debug<E> : detail::EnumForm<Debug, E> {};
template <detail::EnumWithFormatAs E>
struct Decimal<E> : detail::EnumForm<Decimal, E> {};
template <detail::EnumWithFormatAs E>
struct LowerHex<E> : detail::EnumForm<LowerHex, E> {};
template <detail::EnumWithFormatAs E>
struct UpperHex<E> : detail::EnumForm<UpperHex, E> {};
template <detail::EnumWithFormatAs E>
struct Octal<E> : detail::EnumForm<Octal, E> {};
template <detail::EnumWithFormatAs E>
struct Binary<E> : detail::EnumForm<Binary, E> {};
template <detail::EnumWithFormatAs E>
struct UpperBinary<E> : detail::EnumForm<UpperBinary, E> {};

}  // namespace pexora
