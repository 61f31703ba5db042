#pragma once

// Printing to standard output. Output is line-buffered: a completed line normally leaves in one
// write call. An output error is never returned: it is reported on standard error as a fatal
// failure, the rest of the run is abandoned and the exit status is 101 (see run_program.hpp).

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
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

}  // namespace pexora
