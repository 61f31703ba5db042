#pragma once

// Padding a rendering whose width is not known until it is made: the chrono forms write their
// text through conversions of any length, so under a width the text is first counted (in
// scalar values, through a sink that keeps nothing) and then written between its fill.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora::detail {

// Counts the scalar values of what it is given; it keeps nothing and never fails.
class ScalarCountingSink final : public TextSink {
public:
    Result write_str(std::string_view text) noexcept override {
        count_ += scalar_count(text);
        return success;
    }
    [[nodiscard]] std::size_t count() const noexcept { return count_; }

private:
    std::size_t count_ = 0;
};

// Writes `render(sink)` (a callable yielding `Result`) into `f`'s sink, padded to `f`'s width,
// left-aligned unless the options say otherwise. Without a width it renders once, unpadded.
template <class Render>
Result write_padded_rendering(Formatter& f, Render&& render) {
    if (!f.width()) return render(f.buf());
    ScalarCountingSink counter;
    if (!render(static_cast<TextSink&>(counter))) return FormatError{};
    return pad_around(f, counter.count(), Alignment::left, [&] { return render(f.buf()); });
}

}  // namespace pexora::detail
