#pragma once

// std::byte is a number: every form of `unsigned char` (decimal display, `d` and debug, `x`, `X`,
// `o`, `b`, `B`) with the options that form honours, so `{:02x}` of std::byte{10} is `0a`.
// It has no character form: a byte is not a character.

#include <cstddef>

#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/mapped_form.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

namespace detail {

constexpr unsigned char byte_value(const std::byte& b) noexcept { return std::to_integer<unsigned char>(b); }

template <template <class> class Form>
using ByteForm = MappedForm<Form, std::byte, &byte_value>;

}  // namespace detail

template <>
struct Display<std::byte> : detail::ByteForm<Display> {};
template <>
struct Debug<std::byte> : detail::ByteForm<Debug> {};
template <>
struct Decimal<std::byte> : detail::ByteForm<Decimal> {};
template <>
struct LowerHex<std::byte> : detail::ByteForm<LowerHex> {};
template <>
struct UpperHex<std::byte> : detail::ByteForm<UpperHex> {};
template <>
struct Octal<std::byte> : detail::ByteForm<Octal> {};
template <>
struct Binary<std::byte> : detail::ByteForm<Binary> {};
template <>
struct UpperBinary<std::byte> : detail::ByteForm<UpperBinary> {};

}  // namespace pexora
