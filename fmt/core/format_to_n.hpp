#pragma once

// `format_to_n(out, n, ...)`, as `std::format_to_n`: at most `n` bytes of the text through an
// output iterator (a pointer too, since `n` bounds it), and the length of the whole text.

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/buffer_format.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/format_string_fault.hpp"
#include "pexora/fmt/core/iterator_format.hpp"
#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/typed_write.hpp"

namespace pexora {

// What `format_to_n` did: `out` is past the last byte written, `size` the length of the whole
// text (larger than the bytes written when the text was cut), as `std::format_to_n_result` says.
// A cut text is what was asked for, not a failure: `result` is `FormatError` only when a
// rendering operation failed or the iterator threw (`size` then counts the text before it).
template <class It>
struct FormatToNResult {
    It out;
    std::iter_difference_t<It> size;
    Result result;
};

namespace detail {

// Hands the first bytes of the text to the iterator, at most `limit` and never ending inside a
// UTF-8 sequence (each piece is whole UTF-8, so the cut falls inside the piece that crosses the
// limit), and counts every byte. Once it has cut, it only counts.
template <class It>
class LimitedIteratorSink final : public TextSink {
public:
    LimitedIteratorSink(It out, std::size_t limit) noexcept(std::is_nothrow_move_constructible_v<It>)
        : out_{std::move(out)}, room_{limit} {}

    Result write_str(std::string_view text) noexcept override {
        counted_ += text.size();
        if (cut_) return success;
        if (text.size() > room_) {
            text = text.substr(0, whole_utf8_length(text.substr(0, room_)));
            cut_ = true;
        }
        room_ -= text.size();
        return put_chars(out_, text);
    }

    [[nodiscard]] std::size_t counted() const noexcept { return counted_; }
    [[nodiscard]] It release() && noexcept(std::is_nothrow_move_constructible_v<It>) {
        return std::move(out_);
    }

private:
    It out_;
    std::size_t room_;
    std::size_t counted_ = 0;
    bool cut_ = false;
};

// The bytes `n` allows: none for a negative count, as for `std::format_to_n`.
template <class It>
[[nodiscard]] constexpr std::size_t format_limit(std::iter_difference_t<It> n) noexcept {
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

template <class It>
[[nodiscard]] FormatToNResult<It> format_to_n_result(LimitedIteratorSink<It>&& sink, Result rendered) {
    const auto size = static_cast<std::iter_difference_t<It>>(sink.counted());
    return {std::move(sink).release(), size, rendered};
}

}  // namespace detail

template <std::output_iterator<char> It>
[[nodiscard]] FormatToNResult<It> format_to_n(It out, std::iter_difference_t<It> n,
                                              const Arguments& message) {
    detail::LimitedIteratorSink<It> sink{std::move(out), detail::format_limit<It>(n)};
    const Result rendered = write(sink, message);
    return detail::format_to_n_result(std::move(sink), rendered);
}

template <std::output_iterator<char> It, FixedString S, class... Ts>
[[nodiscard]] FormatToNResult<It> format_to_n(It out, std::iter_difference_t<It> n, FormatString<S> format,
                                              const Ts&... values) {
    detail::LimitedIteratorSink<It> sink{std::move(out), detail::format_limit<It>(n)};
    const Result rendered = write(sink, format, values...);
    return detail::format_to_n_result(std::move(sink), rendered);
}

template <std::output_iterator<char> It, class... Ts>
[[nodiscard]] FormatToNResult<It> format_to_n(It out, std::iter_difference_t<It> n, FormatText<Ts...> format,
                                              const Ts&... values) {
    return format_to_n(std::move(out), n, format_args(format, values...));
}

// `format_to_n` of a run-time string, and the fault that kept it from being rendered, if any
// (nothing is then written: `out` is the iterator given, `size` is 0 and `result` fails).
template <class It>
struct RuntimeFormatToNResult : FormatToNResult<It> {
    std::optional<FormatStringFault> fault;
};

template <std::output_iterator<char> It, class... Ts>
[[nodiscard]] RuntimeFormatToNResult<It> format_to_n(It out, std::iter_difference_t<It> n,
                                                     RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (auto fault = message.fault()) return {{std::move(out), 0, FormatError{}}, fault};
    return {format_to_n(std::move(out), n, message), std::nullopt};
}

}  // namespace pexora
