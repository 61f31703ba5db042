#pragma once

// Printing to a C stdio stream through the stream's own buffer, so that the text takes its place
// among what `printf`, `fputs` and the like write to the same stream. The stream's lock is held
// for the whole message. Nothing is flushed beyond what the stream's buffering mode does itself.
// The message is gathered in `file_print_area` bytes of the stack and handed to the stream in one
// call per full area; a rendering that prints to the same stream with `print` keeps its place
// inside the message, while one that calls the C library on that stream directly lands before
// the part of the message gathered so far.
//
// An output error that the C library reports while the message is written (a full disk, a closed
// pipe when the stream's buffer is written out) is a fatal failure, as for `print`: a report
// "failed printing to <stream>: <error>" on standard error and exit status 101 under
// `run_program`. An error that surfaces only later, when the C library writes the buffer out on
// its own, is the stream's error indicator's business, as for `printf`.
//
// The stdio stream `stdout` and `print`'s standard output are two buffers in front of one
// descriptor: text sent through both comes out in the order the buffers are written out.

#include <cstddef>
#include <cstdio>

#include "pexora/console/print.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/forms/message_form.hpp"

namespace pexora {

// The bytes a message gathers before it hands them to the stream.
inline constexpr std::size_t file_print_area = 256;

// Renders `message` into `stream` (which must be open for writing).
void print(std::FILE* stream, const Arguments& message);

template <FixedString S, class... Ts>
void print(std::FILE* stream, FormatString<S> format, const Ts&... values) {
    print(stream, format_args(format, values...));
}

template <class... Ts>
void print(std::FILE* stream, FormatText<Ts...> format, const Ts&... values) {
    print(stream, format_args(format, values...));
}

// A fault in a run-time string is a fatal failure, as for `print` to standard output; nothing
// of the message is written.
template <class... Ts>
void print(std::FILE* stream, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (const auto fault = message.fault()) detail::report_format_fault(format.text, *fault);
    print(stream, message);
}

// `print` to the stream with a line feed after the message, under the same hold of its lock.
template <FixedString S, class... Ts>
void print_line(std::FILE* stream, FormatString<S> format, const Ts&... values) {
    print(stream, line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(std::FILE* stream, FormatText<Ts...> format, const Ts&... values) {
    print(stream, line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(std::FILE* stream, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (const auto fault = message.fault()) detail::report_format_fault(format.text, *fault);
    print(stream, line_message(message));
}

}  // namespace pexora
