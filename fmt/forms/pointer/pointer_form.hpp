#pragma once

// The `p` form of pointers: "0x" and the address in lower-case hexadecimal digits without
// leading zeros; a null pointer writes "0x0". Any object pointer (`const void*`, `int*`,
// `const char*` too: `p` shows where a text lies, not the text) and `nullptr` offer it;
// function pointers do not. Pointers have no display or debug form, so that `{}` never
// writes an address where a value was meant.
//
// Options: fill, alignment (right by default) and width; `0` puts zeros between "0x" and
// the digits up to the width. With no width, one `write_str` of the whole text.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/honoured_options.hpp"

namespace pexora {

namespace detail {

// Writes "0x" and the hexadecimal digits of `address` under the formatter's options.
Result write_address(Formatter& f, std::uintptr_t address);

inline constexpr OptionSet pointer_options{Option::padding, Option::zero_pad};

}  // namespace detail

template <class T>
    requires std::is_object_v<T> || std::is_void_v<T>
struct Pointer<T*> {
    static constexpr OptionSet honoured_options = detail::pointer_options;
    static Result fmt(T* const& pointer, Formatter& f) {
        // Through `const volatile void*`, so that a pointer to any object type converts.
        const volatile void* const address = pointer;
        return detail::write_address(f, reinterpret_cast<std::uintptr_t>(address));
    }
};

template <>
struct Pointer<std::nullptr_t> {
    static constexpr OptionSet honoured_options = detail::pointer_options;
    static Result fmt(const std::nullptr_t&, Formatter& f) { return detail::write_address(f, 0); }
};

}  // namespace pexora
