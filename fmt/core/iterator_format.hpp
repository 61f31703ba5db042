#pragma once

// Formatting through an output iterator of `char`: `format_to(out, ...)`, for
// `std::back_inserter` of a string or a vector, a stream iterator, or one of your own.

#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/format_string_fault.hpp"
#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/typed_write.hpp"

namespace pexora {

// An output iterator that `format_to` accepts. A pointer is not one: it says nothing about how
// much room follows it, so a `char*` or a character array goes to the `std::span<char>`
// overload, which never writes past the end.
template <class It>
concept CharOutputIterator = std::output_iterator<It, char> && !std::is_pointer_v<It>;

// Where the text went: `out` is past the last character written (as `std::format_to` returns
// it), `result` is `FormatError` when a rendering operation failed or the iterator threw (a
// `std::bad_alloc` of a growing container, say); the text before the failure was written.
template <class It>
struct FormatToIteratorResult {
    It out;
    Result result;
};

namespace detail {

// Hands every byte of `text` to the iterator. An exception of the iterator's own is caught here
// and becomes a failure, since nothing may unwind through the rendering.
template <class It>
Result put_chars(It& out, std::string_view text) noexcept {
    try {
        for (const char c : text) {
            *out = c;
            ++out;
        }
        return success;
    } catch (...) {
        return FormatError{};
    }
}

// Hands every byte to the iterator.
template <class It>
class OutputIteratorSink final : public TextSink {
public:
    explicit OutputIteratorSink(It out) noexcept(std::is_nothrow_move_constructible_v<It>)
        : out_{std::move(out)} {}

    Result write_str(std::string_view text) noexcept override { return put_chars(out_, text); }

    [[nodiscard]] It release() && noexcept(std::is_nothrow_move_constructible_v<It>) {
        return std::move(out_);
    }

private:
    It out_;
};

}  // namespace detail

template <CharOutputIterator It>
[[nodiscard]] FormatToIteratorResult<It> format_to(It out, const Arguments& message) {
    detail::OutputIteratorSink<It> sink{std::move(out)};
    const Result rendered = write(sink, message);
    return {std::move(sink).release(), rendered};
}

template <CharOutputIterator It, FixedString S, class... Ts>
[[nodiscard]] FormatToIteratorResult<It> format_to(It out, FormatString<S> format, const Ts&... values) {
    detail::OutputIteratorSink<It> sink{std::move(out)};
    const Result rendered = write(sink, format, values...);
    return {std::move(sink).release(), rendered};
}

template <CharOutputIterator It, class... Ts>
[[nodiscard]] FormatToIteratorResult<It> format_to(It out, FormatText<Ts...> format, const Ts&... values) {
    return format_to(std::move(out), format_args(format, values...));
}

// `format_to` through an iterator with a run-time string, and the fault that kept it from being
// rendered, if any (nothing is then written, `out` is the iterator given and `result` fails).
template <class It>
struct RuntimeFormatToIteratorResult : FormatToIteratorResult<It> {
    std::optional<FormatStringFault> fault;
};

template <CharOutputIterator It, class... Ts>
[[nodiscard]] RuntimeFormatToIteratorResult<It> format_to(It out, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (auto fault = message.fault()) return {{std::move(out), FormatError{}}, fault};
    return {format_to(std::move(out), message), std::nullopt};
}

}  // namespace pexora
