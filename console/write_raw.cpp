/*
 * Repeats the write call until every byte is out or a call fails; empty input succeeds without a
 * call.
 */
#include "pexora/console/write_raw.hpp"

#include <cerrno>

#include "pexora/console/system_calls.hpp"

namespace pexora::detail {

IoResult write_raw(int descriptor, std::string_view bytes, std::size_t& written,
                   std::string_view zero_written) noexcept {
    written = 0;
    while (written < bytes.size()) {
        const ssize_t n = system_calls.write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += std::size_t(n);
        } else if (n == 0) {
            // A zero return sets no errno, and repeating it might never end.
            return IoError::from_message(zero_written);
        } else if (errno != EINTR) {
            return IoError::from_os_error(errno);
        }
    }
    return {};
}

}  // namespace pexora::detail
