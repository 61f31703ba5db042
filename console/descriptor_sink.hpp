#pragma once

// Writing to any file descriptor (a file, a socket, a pipe): `DescriptorSink` and
// `print(Descriptor, ...)`. Writes go through the console's write loop, which repeats after
// EINTR and partial writes.

#include <cstddef>
#include <optional>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

// The bytes a `DescriptorSink` gathers before it writes: a message up to this long leaves in
// one write call.
inline constexpr std::size_t descriptor_sink_capacity = 1024;

// A sink that gathers text in an area of its own and writes it to a descriptor when the area is
// full and at `flush`. The first output error is kept: from then on every call fails, and
// `error()` says why. The descriptor is borrowed, never closed.
class DescriptorSink final : public TextSink {
public:
    explicit DescriptorSink(int descriptor) noexcept : descriptor_{descriptor} { restart_window(); }
    DescriptorSink(const DescriptorSink&) = delete;
    DescriptorSink& operator=(const DescriptorSink&) = delete;
    // Writes what is still gathered; an error then is lost, so call `flush` first to see it.
    ~DescriptorSink();

    // Called for a text that does not fit the free area: writes what is gathered, then gathers
    // the text, or writes it at once when it is as long as the area.
    Result write_str(std::string_view text) noexcept override;

    // Writes what is gathered.
    Result flush();

    [[nodiscard]] const std::optional<IoError>& error() const noexcept { return error_; }

private:
    Result send(std::string_view bytes);
    void restart_window() noexcept { set_window(area_, area_ + descriptor_sink_capacity); }
    [[nodiscard]] std::string_view gathered() const noexcept {
        return {area_, static_cast<std::size_t>(window_next() - area_)};
    }

    int descriptor_;
    std::optional<IoError> error_;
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

}  // namespace pexora
