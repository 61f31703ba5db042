#pragma once

// Format strings known only at run time (read from a configuration file, a translation
// catalogue): `pexora::runtime(text)` goes wherever a `_fmt` string goes. The string is read with
// the same grammar and the same reading functions as a compiled one, and checked against the
// arguments before anything is written; a fault is a failure value that says what and where
// (`FormatStringFault`), never undefined behaviour and never a partly written message. Reading
// allocates nothing: a message is rendered straight from the string.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/dynamic_argument.hpp"
#include "pexora/fmt/core/format_string_fault.hpp"
#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

// A format string to be read at run time. It borrows the text.
struct RuntimeFormat {
    std::string_view text;
};

[[nodiscard]] constexpr RuntimeFormat runtime(std::string_view text) noexcept { return {text}; }

namespace detail {

// A run-time string with its arguments: what a message of one placeholder renders.
struct RuntimeText {
    std::string_view text;
    std::span<const DynamicArgument> args;
    std::span<const std::string_view> names;
    bool checked = false;  // checked while compiling (a plain literal): not checked again
};

// The first fault of `t`, values included; nothing when it can be rendered.
[[nodiscard]] std::optional<FormatStringFault> runtime_fault(const RuntimeText& t);

// Renders `t` into `sink`: checked first, unless it was checked while compiling; a fault fails
// before anything is written.
Result write_runtime(TextSink& sink, const RuntimeText& t);

inline constexpr Piece runtime_pieces[] = {Piece::placeholder()};

// What a message over a run-time string owns: the arguments, their names and the one argument
// that renders the whole string.
template <std::size_t N>
struct RuntimeStorage {
    std::array<DynamicArgument, N> list;
    std::array<std::string_view, N> names;
    RuntimeText text;
    Argument whole;
};

}  // namespace detail

template <>
struct Display<detail::RuntimeText> {
    static Result fmt(const detail::RuntimeText& t, Formatter& f) {
        return detail::write_runtime(f.buf(), t);
    }
};

// A message over a run-time string: like `BoundMessage`, the message itself, never copied.
template <std::size_t N>
class RuntimeMessage final : private detail::RuntimeStorage<N>, public Arguments {
    using Storage = detail::RuntimeStorage<N>;

public:
    template <class... Ts>
    constexpr explicit RuntimeMessage(std::string_view format_text, bool checked,
                                      const Ts&... values) noexcept
        : Storage{{DynamicArgument::of(values)...},
                  {detail::ArgumentOf<Ts>::name...},
                  {},
                  Argument::new_display(static_cast<const Storage&>(*this).text)},
          Arguments{
              detail::runtime_pieces, std::span<const Argument>{&this->whole, 1}, {}, false, &this->text} {
        this->text = detail::RuntimeText{format_text, this->list, this->names, checked};
    }
    RuntimeMessage(const RuntimeMessage&) = delete;
    RuntimeMessage& operator=(const RuntimeMessage&) = delete;

    [[nodiscard]] constexpr const Arguments& message() const& noexcept { return *this; }
    const Arguments& message() const&& = delete;

    // The first fault of the string with these arguments; nothing when it renders.
    [[nodiscard]] std::optional<FormatStringFault> fault() const { return detail::runtime_fault(this->text); }
};

// Binds `values` to a run-time string. Nothing is read until the message is rendered or checked.
template <class... Ts>
[[nodiscard]] constexpr RuntimeMessage<sizeof...(Ts)> format_args(RuntimeFormat format,
                                                                  const Ts&... values) noexcept {
    return RuntimeMessage<sizeof...(Ts)>{format.text, false, values...};
}

}  // namespace pexora
