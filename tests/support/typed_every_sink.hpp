#pragma once

// Checks that the typed rendering of a compiled string (`write(sink, format, values...)` and the
// entry points built on it) and the interpreted walk of its bound message (`write(sink,
// format_args(format, values...))`) cannot be told apart by any sink: the same text and result
// everywhere, the same calls on the sinks that log them, the same failure point on a sink that
// fails on its k-th call for every k, and the same cut text from `format_to` into a buffer of
// every size up to the text's.

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/every_sink.hpp"
#include "tests/support/recording_sink.hpp"
#include "tests/support/window_sink.hpp"

namespace pexora::testing {

// The calls a recording sink failing on call `fail_at` (none for 0) saw, and the result.
struct RecordedRun {
    std::vector<std::string> calls;
    bool rendered = false;
    friend bool operator==(const RecordedRun&, const RecordedRun&) = default;
};

template <class Render>
RecordedRun record_run(std::size_t fail_at, Render render) {
    RecordingSink sink{fail_at};
    const bool rendered = static_cast<bool>(render(sink));
    return {sink.calls, rendered};
}

template <class Render>
std::pair<std::vector<std::string>, std::string> window_run(std::size_t window, Render render) {
    WindowSink sink{window};
    const bool rendered = static_cast<bool>(render(sink));
    return {sink.calls, rendered ? sink.text() : "<FormatError>"};
}

// The sizes and flags of one `format_to` into a buffer, and the bytes it kept.
inline std::string describe(const FormatToResult& into, const char* buffer) {
    return std::to_string(into.size) + (into.truncated ? " cut " : " whole ") +
           (into.result ? "ok " : "error ") + std::to_string(into.needed) + " [" +
           std::string(buffer, into.size) + "]";
}

// Checks the typed rendering against the interpreted one on every sink; yields the text (or
// "<FormatError>") as `render_on_every_sink` does for the bound message.
template <FixedString S, class... Ts>
std::string render_typed_on_every_sink(FormatString<S> format, const Ts&... values) {
    const auto message = format_args(format, values...);
    const auto interpreted = [&](TextSink& sink) { return write(sink, message); };
    const auto typed = [&](TextSink& sink) { return write(sink, format, values...); };
    const std::string expected = render_on_every_sink(message);

    const RecordedRun whole = record_run(0, interpreted);
    EXPECT_EQ(record_run(0, typed), whole) << S.view();
    for (std::size_t fail_at = 1; fail_at <= whole.calls.size(); ++fail_at)
        EXPECT_EQ(record_run(fail_at, typed), record_run(fail_at, interpreted))
            << S.view() << " call " << fail_at;
    for (const std::size_t window : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{4096}})
        EXPECT_EQ(window_run(window, typed), window_run(window, interpreted))
            << S.view() << " window " << window;

    // The entry points, each against the same one over the bound message.
    EXPECT_EQ(pexora::format(format, values...), pexora::format(message)) << S.view();
    EXPECT_EQ(formatted_size(format, values...), formatted_size(message)) << S.view();
    std::string appended = "<", appended_message = "<";
    EXPECT_EQ(format_to(appended, format, values...), format_to(appended_message, message)) << S.view();
    EXPECT_EQ(appended, appended_message) << S.view();
    std::string inserted, inserted_message;
    EXPECT_EQ(format_to(std::back_inserter(inserted), format, values...).result,
              format_to(std::back_inserter(inserted_message), message).result)
        << S.view();
    EXPECT_EQ(inserted, inserted_message) << S.view();
    MemoryBuffer<16> memory, memory_message;
    EXPECT_EQ(format_to(memory, format, values...), format_to(memory_message, message)) << S.view();
    EXPECT_EQ(memory.view(), memory_message.view()) << S.view();
    std::array<char, 1024> buffer, buffer_message;
    const std::size_t longest = std::min(expected.size() + 1, buffer.size());
    for (std::size_t size = 0; size <= longest; ++size) {
        const FormatToResult into = format_to(std::span{buffer.data(), size}, format, values...);
        const FormatToResult into_message = format_to(std::span{buffer_message.data(), size}, message);
        EXPECT_EQ(describe(into, buffer.data()), describe(into_message, buffer_message.data()))
            << S.view() << " buffer of " << size;
    }
    return expected;
}

}  // namespace pexora::testing
