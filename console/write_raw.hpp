#pragma once

// The write loop under every output of the console layer.

#include <cerrno>
#include <cstddef>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/console/system_calls.hpp"

namespace pexora::detail {

inline constexpr int stdout_descriptor = 1;
inline constexpr int stderr_descriptor = 2;

// Writes all of `bytes` to `descriptor`, each call asking for everything that remains and
// repeating after EINTR or a partial write. A call that writes 0 bytes gives the fixed message
// `zero_written`; any other failure gives its OS error. `written` receives the bytes that went
// out before the loop ended, all of them on success.
// Inline: the write call is made in the caller's frame, one return fewer after each system call.
inline IoResult write_raw(int descriptor, std::string_view bytes, std::size_t& written,
                          std::string_view zero_written = whole_buffer_not_written) noexcept {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = system_calls.write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += std::size_t(n);
        } else if (n == 0) {
            return IoError::from_message(zero_written);
        } else if (errno != EINTR) {
            return IoError::from_os_error(errno);
        }
    }
    return {};
}

// The same, for a caller that drops what was not written.
inline IoResult write_raw(int descriptor, std::string_view bytes) noexcept {
    std::size_t written = 0;
    return write_raw(descriptor, bytes, written);
}

}  // namespace pexora::detail
