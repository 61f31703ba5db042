#pragma once

// Debug forms of the standard collections, by what they are rather than by name:
//   - a map (a range with `key_type` and `mapped_type`: std::map, std::unordered_map, the
//     multimaps) is `{k0: v0, k1: v1}`;
//   - a set (a range with `key_type` and no `mapped_type`: std::set, std::unordered_set, the
//     multisets) is `{e0, e1}`;
//   - any other range (std::vector, std::array, std::span, std::deque, C arrays) is `[e0, e1]`;
// each in its iteration order, through `debug_map`, `debug_set` and `debug_list`. Texts are
// not collections: anything that converts to std::string_view (std::string, `char[N]` arrays,
// string literals) keeps its text forms, so a `char[N]` is "text" and never ['t', 'e', 'x', 't'];
// a std::vector<char> or std::array<char, N> is a list of characters. Texts inside collections
// are quoted by their own debug form: {"a": 1}.
//
// Collections have no display form. Their debug forms declare no options: every option is
// handed on to the entries, as with `debug_tuple`, and `#` selects the pretty layout.

#include <ranges>
#include <string_view>
#include <type_traits>

#include "pexora/fmt/core/debug_collections.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

namespace detail {

template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <class T>
concept HasKeyType = requires { typename T::key_type; };

template <class T>
concept HasMappedType = requires { typename T::mapped_type; };

template <class T>
concept DebugMap = !TextLike<T> && HasKeyType<T> && HasMappedType<T> && DebuggableMapRange<T>;

template <class T>
concept DebugSet = !TextLike<T> && HasKeyType<T> && !HasMappedType<T> && DebuggableRange<T>;

template <class T>
concept DebugList = !TextLike<T> && !HasKeyType<T> && DebuggableRange<T>;

}  // namespace detail

template <detail::DebugList R>
struct Debug<R> {
    static Result fmt(const R& range, Formatter& f) { return debug_list(f, range); }
};

template <detail::DebugSet R>
struct Debug<R> {
    static Result fmt(const R& set, Formatter& f) { return debug_set(f, set); }
};

template <detail::DebugMap R>
struct Debug<R> {
    static Result fmt(const R& map, Formatter& f) { return debug_map(f, map); }
};

}  // namespace pexora
