#pragma once

// The write loop under every output of the console layer.

#include <string_view>

#include "pexora/console/io_error.hpp"

namespace pexora::detail {

inline constexpr int stdout_descriptor = 1;
inline constexpr int stderr_descriptor = 2;

// Writes all of `bytes` to `descriptor`, each call asking for everything that remains and
// repeating after EINTR or a partial write. A call that writes 0 bytes gives
// `whole_buffer_not_written`; any other failure gives its OS error.
IoResult write_raw(int descriptor, std::string_view bytes) noexcept;

}  // namespace pexora::detail
