#pragma once

// The library for code that uses iostreams: `print(std::ostream&, ...)`, and an `operator<<`
// for the types that ask for one. Include this header to use them; nothing else includes it.
//
// Printing to a stream follows the iostream conventions rather than the console's: nothing is
// fatal. A stream that refuses bytes gets `badbit`, a value whose form fails on its own
// `failbit`; both are set after the rendering, so a stream whose exception mask asks for it
// throws `std::ios_base::failure` from `print`, never from inside a rendering.

#include <ostream>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/forms.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/forms/message_form.hpp"

namespace pexora {

// Renders `message` into the stream's buffer, under the stream's sentry (so a tied stream is
// flushed first, and a `unitbuf` stream after).
void print(std::ostream& stream, const Arguments& message);

template <FixedString S, class... Ts>
void print(std::ostream& stream, FormatString<S> format, const Ts&... values) {
    print(stream, format_args(format, values...));
}

template <class... Ts>
void print(std::ostream& stream, FormatText<Ts...> format, const Ts&... values) {
    print(stream, format_args(format, values...));
}

// A fault in a run-time string writes nothing and sets `failbit`, as a value whose form fails
// does (so the stream's exception mask may make it throw).
template <class... Ts>
void print(std::ostream& stream, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (message.fault()) {
        stream.setstate(std::ios_base::failbit);
        return;
    }
    print(stream, message);
}

// `print` to the stream with a line feed after the message (written as `'\n'`, never flushing
// as `std::endl` does); a faulty run-time string writes nothing, the line feed included.
template <FixedString S, class... Ts>
void print_line(std::ostream& stream, FormatString<S> format, const Ts&... values) {
    print(stream, line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(std::ostream& stream, FormatText<Ts...> format, const Ts&... values) {
    print(stream, line_message(format_args(format, values...)));
}

template <class... Ts>
void print_line(std::ostream& stream, RuntimeFormat format, const Ts&... values) {
    const auto message = format_args(format, values...);
    if (message.fault()) {
        stream.setstate(std::ios_base::failbit);
        return;
    }
    print(stream, line_message(message));
}

// Set to true for a type with a display form to give it `stream << value`, which writes what
// `{}` writes: `template <> inline constexpr bool pexora::enable_ostream_output<Range> = true;`
// Opt-in, so that no type gains an operator it did not ask for, and none clashes with one it has.
template <class T>
inline constexpr bool enable_ostream_output = false;

template <class T>
concept OstreamOutput = enable_ostream_output<T> && Displayable<T>;

}  // namespace pexora

// In the global namespace, so that it is found for types of any namespace from code that sees
// no other `operator<<` in a nearer scope. A namespace that declares an `operator<<` of its own
// hides this one from the code inside it, and argument-dependent lookup does not look in the
// global namespace for a type of a named namespace: such a namespace adds
// `using ::operator<<;` beside its own operators, which makes the bridge visible to its code and,
// for its types, to argument-dependent lookup from anywhere.
template <pexora::OstreamOutput T>
std::ostream& operator<<(std::ostream& stream, const T& value) {
    using namespace pexora::literals;
    pexora::print(stream, "{}"_fmt, value);
    return stream;
}
