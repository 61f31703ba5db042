#pragma once

// Checks that the typed rendering of a compiled string (`write(sink, format, values...)`) and the
// interpreted walk of its bound message (`write(sink, format_args(format, values...))`) cannot be
// told apart by any sink: the same calls and result on a recording sink, also when it fails on
// its k-th call for every k; the same calls and text on windows of several sizes; the same cut
// text and report from a buffer sink of every size up to the text's.
//
// Both renderings are taken by reference (`detail::Rendering`), so the transcript is compiled
// once and each table row instantiates only its own typed rendering.

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/every_sink.hpp"
#include "tests/support/recording_sink.hpp"
#include "tests/support/window_sink.hpp"

namespace pexora::testing {

namespace detail_typed {

inline void append_calls(std::string& out, const std::vector<std::string>& calls) {
    for (const std::string& call : calls)
        out += "[" + call + "]";
}

// Everything every sink sees of one rendering, written out.
inline std::string transcript(pexora::detail::Rendering render) {
    std::string out = "recording:";
    RecordingSink whole;
    out += render(whole) ? " ok " : " error ";
    append_calls(out, whole.calls);
    for (std::size_t fail_at = 1; fail_at <= whole.calls.size(); ++fail_at) {
        RecordingSink failing{fail_at};
        out += "\nfailing at " + std::to_string(fail_at) + (render(failing) ? ": ok " : ": error ");
        append_calls(out, failing.calls);
    }
    for (const std::size_t window : {std::size_t{0}, std::size_t{1}, std::size_t{5}, std::size_t{4096}}) {
        WindowSink sink{window};
        out +=
            "\nwindow " + std::to_string(window) + (render(sink) ? ": ok " : ": error ") + sink.text() + " ";
        append_calls(out, sink.calls);
    }
    std::array<char, 1024> buffer;
    const std::size_t longest = std::min(whole.text().size() + 1, buffer.size());
    for (std::size_t size = 0; size <= longest; ++size) {
        FixedBufferSink sink{std::span{buffer.data(), size}};
        const FormatToResult into = pexora::detail::format_to_result(sink, render(sink));
        out += "\nbuffer of " + std::to_string(size) + ": " + std::to_string(into.size) +
               (into.truncated ? " cut " : " whole ") + (into.result ? "ok " : "error ") +
               std::to_string(into.needed) + " " + std::string(buffer.data(), into.size);
    }
    return out;
}

}  // namespace detail_typed

// Checks the typed rendering against the interpreted one on every sink; yields the text (or
// "<FormatError>") as `render_on_every_sink` does for the bound message, after its checks.
template <FixedString S, class... Ts>
std::string render_typed_on_every_sink(FormatString<S> format, const Ts&... values) {
    const auto message = format_args(format, values...);
    const auto interpreted = [&](TextSink& sink) { return write(sink, message); };
    const auto typed = [&](TextSink& sink) { return write(sink, format, values...); };
    EXPECT_EQ(detail_typed::transcript(pexora::detail::rendering_of(typed)),
              detail_typed::transcript(pexora::detail::rendering_of(interpreted)))
        << S.view();
    return render_on_every_sink(message);
}

}  // namespace pexora::testing
