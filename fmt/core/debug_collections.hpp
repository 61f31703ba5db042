#pragma once

// The composite debug forms of collections: lists `[a, b]`, sets `{a, b}` and maps
// `{k0: v0, k1: v1}`. They follow the rules of `debug_tuple`: brackets and separators go to
// the sink through `write_str`, untouched by options, and every entry (key and value alike)
// renders under the options of the whole value, so the placeholder's options reach it, each
// with a formatter of its own (see field_rendering.hpp).
// Under the alternate flag (`{:#?}`) each entry goes on a line of its own, indented one
// level, followed by ",", and the closing bracket on its own line:
//
//   [            {
//       1,           "a": 1,
//       2,           "b": 2,
//   ]            }
//
// An empty collection is `[]` or `{}` in both layouts. Nothing allocates: the entries are
// rendered one at a time as they are handed over, so a range of any length needs no storage.

#include <iterator>
#include <ranges>
#include <span>
#include <string_view>

#include "pexora/fmt/core/argument.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/indenting_sink.hpp"

namespace pexora {

// Writes a collection entry by entry: the opening bracket when made, each entry as it is
// handed over, the closing bracket at `finish`. The first failure is kept: later entries write
// nothing and `finish` yields it.
class DebugEntries {
public:
    DebugEntries(Formatter& f, std::string_view open, std::string_view close);
    DebugEntries(const DebugEntries&) = delete;
    DebugEntries& operator=(const DebugEntries&) = delete;

    // One entry: a value, or a key and its value (written `key: value`).
    DebugEntries& entry(const Argument& value);
    DebugEntries& entry(const Argument& key, const Argument& value);

    // Writes the closing bracket unless a failure came first; yields the first failure.
    Result finish();

private:
    // The formatter an entry renders with, after the separator it needs; null after a failure.
    Formatter* begin_entry();
    void end_entry(Result rendered);

    Formatter* outer_;
    IndentingSink indented_;
    Formatter inner_;
    std::string_view close_;
    bool pretty_;
    bool failed_ = false;
    bool has_entries_ = false;
};

// A key and its value, for hand-built maps.
struct MapEntry {
    Argument key;
    Argument value;
};

// `[e0, e1, ...]`, `{e0, e1, ...}` and `{k0: v0, ...}` over entries bound by hand.
Result debug_list(Formatter& f, std::span<const Argument> entries);
Result debug_set(Formatter& f, std::span<const Argument> entries);
Result debug_map(Formatter& f, std::span<const MapEntry> entries);

namespace detail {

// A range whose elements have a debug form, walked through a const view of it.
template <class R>
concept DebuggableRange = std::ranges::input_range<const R> &&
                          // A range whose elements are of its own type (a path) would make the
                          // element check depend on itself.
                          !std::same_as<std::remove_cvref_t<std::ranges::range_value_t<const R>>, R> &&
                          Debuggable<std::ranges::range_value_t<const R>>;

// A range of key and value pairs whose both halves have a debug form.
template <class R>
concept DebuggableMapRange =
    std::ranges::input_range<const R> && requires(const std::ranges::range_value_t<const R>& element) {
        Argument::new_debug(element.first);
        Argument::new_debug(element.second);
    };

template <class R>
Result debug_entries(Formatter& f, const R& range, std::string_view open, std::string_view close) {
    using Element = std::ranges::range_value_t<const R>;
    DebugEntries entries{f, open, close};
    // Each element is bound where it lies (or, for a proxy reference, as its value for the
    // length of the iteration).
    for (const Element& element : range)
        entries.entry(Argument::new_debug(element));
    return entries.finish();
}

}  // namespace detail

// `[e0, e1, ...]` over any range whose elements have a debug form.
template <detail::DebuggableRange R>
Result debug_list(Formatter& f, const R& range) {
    return detail::debug_entries(f, range, "[", "]");
}

// `{e0, e1, ...}` over any range whose elements have a debug form, in the range's order.
template <detail::DebuggableRange R>
Result debug_set(Formatter& f, const R& range) {
    return detail::debug_entries(f, range, "{", "}");
}

// `{k0: v0, ...}` over any range of pairs (`first` the key, `second` the value).
template <detail::DebuggableMapRange R>
Result debug_map(Formatter& f, const R& map) {
    using Element = std::ranges::range_value_t<const R>;
    DebugEntries entries{f, "{", "}"};
    for (const Element& element : map) {
        entries.entry(Argument::new_debug(element.first), Argument::new_debug(element.second));
    }
    return entries.finish();
}

}  // namespace pexora
