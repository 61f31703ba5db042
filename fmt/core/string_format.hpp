#pragma once

// Formatting into a std::string: `format` makes a new one, allocating once, a string of exactly
// the text's length (none at all for a text short enough for the string's inline storage);
// `format_to` appends to one of yours. With the growing sinks (`MemoryBuffer`, an iterator of a
// growing container) these are the entry points of the library that allocate.

#include <cstddef>
#include <optional>
#include <string>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/rendering.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/runtime_result.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/typed_write.hpp"

namespace pexora {

// Up to this many bytes, a text is rendered once, into a stack area, and copied into the string.
inline constexpr std::size_t format_stack_area = 256;

// The text of `message`. The string is sized once, by counting: the first rendering goes into
// a `format_stack_area`-byte stack area and counts every byte, also those that do not fit; a
// text that fitted is copied from there, a longer one is rendered a second time straight into
// a string of the counted length. Should a rendering operation fail on its own, the string
// holds the text written before the failure (`format_to` and `write` report such a failure).
[[nodiscard]] std::string format(const Arguments& message);

namespace detail {

// `format` and `format_to` of a string for any rendering.
[[nodiscard]] std::string format_rendered(Rendering render);
Result format_to_rendered(std::string& out, Rendering render);

}  // namespace detail

// The same for a compiled string, rendered straight through the values' forms (typed_write.hpp).
template <FixedString S, class... Ts>
[[nodiscard]] std::string format(FormatString<S> format_string, const Ts&... values) {
    const auto render = [&](TextSink& sink) { return write(sink, format_string, values...); };
    return detail::format_rendered(detail::rendering_of(render));
}

// Appends the text of `message` to `out`. `FormatError` when a rendering operation fails or the
// string cannot grow (its `std::bad_alloc` or `std::length_error` is caught); `out` then holds
// what it held and the text written before the failure.
Result format_to(std::string& out, const Arguments& message);

template <FixedString S, class... Ts>
Result format_to(std::string& out, FormatString<S> format_string, const Ts&... values) {
    const auto render = [&](TextSink& sink) { return write(sink, format_string, values...); };
    return detail::format_to_rendered(out, detail::rendering_of(render));
}

// `format("{} items", n)`: a plain literal, checked while compiling and read while rendering.
template <class... Ts>
[[nodiscard]] std::string format(FormatText<Ts...> format_text, const Ts&... values) {
    return format(format_args(format_text, values...));
}

template <class... Ts>
Result format_to(std::string& out, FormatText<Ts...> format_text, const Ts&... values) {
    return format_to(out, format_args(format_text, values...));
}

// With a run-time string: a fault appends nothing and is returned beside the failure.
template <class... Ts>
RuntimeResult format_to(std::string& out, RuntimeFormat format_text, const Ts&... values) {
    return detail::format_runtime_to(out, format_text, values...);
}

// The text of a run-time format string, or the fault that kept it from being rendered.
struct FormattedText {
    std::string text;
    std::optional<FormatStringFault> fault;

    [[nodiscard]] explicit operator bool() const noexcept { return !fault; }
};

// `format(runtime(text), values...)`: a fault leaves `text` empty and says what and where.
template <class... Ts>
[[nodiscard]] FormattedText format(RuntimeFormat format_text, const Ts&... values) {
    const auto message = format_args(format_text, values...);
    if (auto fault = message.fault()) return {{}, fault};
    return {format(message), std::nullopt};
}

}  // namespace pexora
