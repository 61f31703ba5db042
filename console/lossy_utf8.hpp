#pragma once

// Writing bytes that should be UTF-8 but may not be (text from the C library), with every
// invalid sequence replaced by U+FFFD.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"

namespace pexora::detail {

// One step through possibly invalid UTF-8: a whole valid character, or the maximal subpart of an
// invalid sequence (Unicode's "substitution of maximal subparts"), which becomes one U+FFFD.
struct Utf8Step {
    std::size_t length;  // at least 1
    bool valid;
};

// The step that starts at `text[i]`, for i < text.size().
[[nodiscard]] Utf8Step next_utf8_step(std::string_view text, std::size_t i) noexcept;

// Writes the valid runs of `bytes` whole, one `write_str` each, and one `write_char(U+FFFD)` for
// each maximal invalid subpart.
Result write_lossy_utf8(Formatter& f, std::string_view bytes);

}  // namespace pexora::detail
