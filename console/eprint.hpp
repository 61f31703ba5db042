#pragma once

// Printing to standard error: unbuffered between messages, each message kept together.
//
// A message is collected in a stack area of `eprint_area_size` bytes and leaves in one write
// call when it fits, so that it reaches the descriptor whole; a longer one leaves in as few
// calls as the area allows, in order. Messages of different threads do not interleave: a
// process-wide lock of standard error is held for each message's writes, from its first to its
// last, and a rendering that itself calls `eprint` adds its text to the message being collected,
// in its place. The lock is not held while a message that fits the area is rendered, so a value
// that prints to standard output while it is eprinted cannot deadlock against a value that
// eprints while it is printed; the one exception, a message of several writes whose rendering
// prints while another thread holds standard output, gives the lock up while it waits, so only
// then may another thread's message fall between two of its writes.
//
// A failed write is ignored: the rest of that message is dropped and the run goes on. Standard
// error is where failures are reported, so a failure to write there has nowhere to go, and
// making it fatal would turn a lost diagnostic into a lost run. A value whose rendering reports
// an error on its own, while standard error took every byte, is a bug in that value's form, and
// a fatal failure as it is for `print` (reported, status 101). Failure reports keep their own
// lock and may fall between two write calls of a message longer than the area.

#include <cstddef>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/fmt.hpp"

namespace pexora {

// The most bytes of one message that leave standard error in a single write call.
inline constexpr std::size_t eprint_area_size = 1024;

// Renders `message` to standard error; from inside another message's rendering, into that
// message. Allocates nothing.
void eprint(const Arguments& message);

// `eprint(format_args(format, values...))`: the format string is checked while compiling.
template <FixedString S, class... Ts>
void eprint(FormatString<S> format, const Ts&... values) {
    eprint(format_args(format, values...));
}

template <class... Ts>
void eprint(FormatText<Ts...> format, const Ts&... values) {
    eprint(format_args(format, values...));
}

// A run-time string with a fault fails its rendering, as any failed rendering in `eprint` does.
template <class... Ts>
void eprint(RuntimeFormat format, const Ts&... values) {
    eprint(format_args(format, values...));
}

// `eprint` with a line feed after the message, in the same message (so in the same write call).
template <FixedString S, class... Ts>
void eprint_line(FormatString<S> format, const Ts&... values) {
    eprint(line_message(format_args(format, values...)));
}

template <class... Ts>
void eprint_line(FormatText<Ts...> format, const Ts&... values) {
    eprint(line_message(format_args(format, values...)));
}

template <class... Ts>
void eprint_line(RuntimeFormat format, const Ts&... values) {
    eprint(line_message(format_args(format, values...)));
}

}  // namespace pexora
