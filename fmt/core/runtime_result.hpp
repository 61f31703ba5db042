#pragma once

// What a destination that reports through a `Result` did with a run-time format string.

#include <optional>

#include "pexora/fmt/core/format_string_fault.hpp"
#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/runtime_format.hpp"

namespace pexora {

// `result` as for a compiled string, and the fault that kept the string from being rendered, if
// any: a faulty string writes nothing, and `result` is then `FormatError`.
struct [[nodiscard]] RuntimeResult {
    Result result;
    std::optional<FormatStringFault> fault;

    [[nodiscard]] bool is_error() const noexcept { return result.is_error(); }
};

namespace detail {

// `format_to(out, format, values...)` for a destination whose `format_to` of a message returns a
// `Result`: the string is checked first, and a fault appends nothing.
template <class Destination, class... Ts>
RuntimeResult format_runtime_to(Destination& out, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (auto fault = message.fault()) return {FormatError{}, fault};
    return {format_to(out, message), std::nullopt};
}

}  // namespace detail

}  // namespace pexora
