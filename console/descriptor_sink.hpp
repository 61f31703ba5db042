#pragma once

// Writing to any file descriptor (a file, a socket, a pipe): `DescriptorSink` and
// `print(Descriptor, ...)`. Writes go through the console's write loop, which repeats after
// EINTR and partial writes. Nothing waits: a non-blocking descriptor that would block fails
// with EAGAIN, as any other output error.

#include <cstddef>

#include "pexora/console/gathering_sink.hpp"
#include "pexora/console/io_error.hpp"
#include "pexora/console/print.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/forms/message_form.hpp"

namespace pexora {

// The bytes a `DescriptorSink` gathers before it writes: a message up to this long leaves in
// one write call.
inline constexpr std::size_t descriptor_sink_capacity = 1024;

// A sink that gathers text in an area of its own and writes it to a descriptor when the area is
// full and at `flush`. The first output error is kept: from then on every call fails, and
// `error()` says why. The descriptor is borrowed, never closed.
class DescriptorSink final : public detail::DescriptorGathering {
public:
    explicit DescriptorSink(int descriptor) noexcept
        : DescriptorGathering{descriptor, area_, BadDescriptor::fails} {}
    // Writes what is still gathered; an error then is lost, so call `flush` first to see it.
    ~DescriptorSink() { (void)flush(); }

    // Writes what is gathered; fails once a write has failed.
    Result flush() noexcept {
        if (error() || write_gathered().is_error()) return FormatError{};
        return success;
    }

private:
    // Only the address is taken before the base is built; the bytes are written later.
    char area_[descriptor_sink_capacity];
};

// Names a descriptor as the destination of `print`.
struct Descriptor {
    int number;
};

// Renders `message` to the descriptor, a message of up to `descriptor_sink_capacity` bytes in
// one write call. As for `print`, an output error is a fatal failure ("failed printing to
// descriptor <n>: <error>"); nothing is locked, so messages of several threads to one descriptor
// are whole only as far as the system keeps single writes whole.
void print(Descriptor destination, const Arguments& message);

template <FixedString S, class... Ts>
void print(Descriptor destination, FormatString<S> format, const Ts&... values) {
    print(destination, format_args(format, values...));
}

template <class... Ts>
void print(Descriptor destination, FormatText<Ts...> format, const Ts&... values) {
    print(destination, format_args(format, values...));
}

// A fault in a run-time string is a fatal failure, as for `print` to standard output; nothing
// of the message is written.
template <class... Ts>
void print(Descriptor destination, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (const auto fault = message.fault()) detail::report_format_fault(format.text, *fault);
    print(destination, message);
}

// `print` to the descriptor with a line feed after the message, in the same write calls.
template <FixedString S, class... Ts>
void print_line(Descriptor destination, FormatString<S> format, const Ts&... values) {
    print(destination, line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(Descriptor destination, FormatText<Ts...> format, const Ts&... values) {
    print(destination, line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(Descriptor destination, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (const auto fault = message.fault()) detail::report_format_fault(format.text, *fault);
    print(destination, line_message(message));
}

}  // namespace pexora
