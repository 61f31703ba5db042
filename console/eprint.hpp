#pragma once

// Printing to standard error: unbuffered between messages, each message kept together.
//
// A message is collected in a stack area of `eprint_area_size` bytes and leaves in one write
// call when it fits, so that it reaches the descriptor whole; a longer one leaves in as few
// calls as the area allows, in order. Messages of different threads never interleave: a
// process-wide lock of standard error is held for the whole rendering of one, and a rendering
// that itself calls `eprint` adds its text to the message being collected, in its place.
//
// A failed write is ignored: the rest of that message is dropped and the run goes on. Standard
// error is where failures are reported, so a failure to write there has nowhere to go, and
// making it fatal would turn a lost diagnostic into a lost run. Failure reports keep their own
// lock and may fall between two write calls of a message longer than the area.

#include <cstddef>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/fmt.hpp"

namespace pexora {

// The most bytes of one message that leave standard error in a single write call.
inline constexpr std::size_t eprint_area_size = 1024;

// Renders `message` to standard error under the standard-error lock, which the calling thread
// may already hold. Allocates nothing.
void eprint(const Arguments& message);

// `eprint(format_args(format, values...))`: the format string is checked while compiling.
template <FixedString S, class... Ts>
void eprint(FormatString<S> format, const Ts&... values) {
    eprint(format_args(format, values...));
}

}  // namespace pexora
