#pragma once

// Printing to standard output. Output is line-buffered: a completed line normally leaves in one
// write call. An output error is never returned: it is reported on standard error as a fatal
// failure, the rest of the run is abandoned and the exit status is 101 (see run_program.hpp).

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/fmt.hpp"

namespace pexora {

// Renders `message` to standard output under the standard-output lock, which the calling
// thread may already hold (a value's rendering may print). Allocates nothing after the first call.
void print(const Arguments& message);

// `print(format_args(format, values...))`: the format string is checked while compiling.
template <FixedString S, class... Ts>
void print(FormatString<S> format, const Ts&... values) {
    print(format_args(format, values...));
}

// `print("{}\n", x)`: a plain literal, checked while compiling.
template <class... Ts>
void print(FormatText<Ts...> format, const Ts&... values) {
    print(format_args(format, values...));
}

namespace detail {
// Reports a run-time format string's fault as a fatal failure, as a failed rendering is reported.
[[noreturn]] void report_format_fault(std::string_view text, const FormatStringFault& fault);
}  // namespace detail

// `print(runtime(text), values...)`: a fault in the string is a fatal failure whose report says
// what and where; nothing of the message is printed.
template <class... Ts>
void print(RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (const auto fault = message.fault()) detail::report_format_fault(format.text, *fault);
    print(message);
}

// `print_line(format, values...)`: `print` with a line feed after the message, so that the whole
// line leaves in one write call and no other thread's text falls before its line feed.
template <FixedString S, class... Ts>
void print_line(FormatString<S> format, const Ts&... values) {
    print(line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(FormatText<Ts...> format, const Ts&... values) {
    print(line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (const auto fault = message.fault()) detail::report_format_fault(format.text, *fault);
    print(line_message(message));
}

}  // namespace pexora
