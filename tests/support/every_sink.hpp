#pragma once

// Renders one message through every kind of sink the library and its users have and checks
// that they all end with the same text: the recording sink (no window), windows of several
// sizes (pieces split between the window and `write_str` at every boundary), `format`,
// `format_to` into a buffer, a string and an iterator, `formatted_size`, and a memory buffer
// whose small inline storage makes it grow on the way.

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"
#include "tests/support/window_sink.hpp"

namespace pexora::testing {

// The recording sink's text (or "<FormatError>"), after checking every other sink against it.
inline std::string render_on_every_sink(const Arguments& message) {
    RecordingSink recording;
    const bool rendered = static_cast<bool>(write(recording, message));
    const std::string expected = rendered ? recording.text() : "<FormatError>";

    for (const std::size_t window : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
        WindowSink sink{window};
        const bool ok = static_cast<bool>(write(sink, message));
        EXPECT_EQ(ok ? sink.text() : "<FormatError>", expected) << "window of " << window;
        // An empty window is no window: the very calls of a sink without one.
        if (window == 0) {
            EXPECT_EQ(sink.calls, recording.calls);
        }
    }
    if (!rendered) return expected;

    EXPECT_EQ(format(message), expected);
    EXPECT_EQ(formatted_size(message), expected.size());
    std::array<char, 8192> buffer;
    if (expected.size() <= buffer.size()) {
        const FormatToResult into = format_to(buffer, message);
        EXPECT_TRUE(into.result);
        EXPECT_EQ(std::string(buffer.data(), into.size), expected);
    }
    MemoryBuffer<16> memory;
    EXPECT_TRUE(write(memory, message));
    EXPECT_EQ(memory.view(), expected);
    std::string appended = "<";
    EXPECT_TRUE(format_to(appended, message));
    EXPECT_EQ(appended, "<" + expected);
    std::string inserted;
    EXPECT_TRUE(format_to(std::back_inserter(inserted), message).result);
    EXPECT_EQ(inserted, expected);
    return expected;
}

}  // namespace pexora::testing
