#pragma once

// Unbuffered text on standard error, for reports: never waits for the standard-output lock.

#include <cstddef>

#include "pexora/fmt/core/arguments.hpp"

namespace pexora::detail {

// A rendered text up to this size leaves in one write call.
inline constexpr std::size_t report_area_size = 512;

// Renders `text` into a `report_area_size`-byte area on the stack and writes it with one
// `write_raw(2, ...)`; a longer text is dropped from the area and rendered again straight to
// descriptor 2. Write errors are ignored: a report is attempted once.
void write_to_stderr(const Arguments& text);

}  // namespace pexora::detail
