#include "pexora/console/write_raw.hpp"

#include <cerrno>

#include "pexora/console/system_calls.hpp"

namespace pexora::detail {

IoResult write_raw(int descriptor, std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const ssize_t written = system_calls.write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(std::size_t(written));
        } else if (written == 0) {
            return IoError::from_message(whole_buffer_not_written);
        } else if (errno != EINTR) {
            return IoError::from_os_error(errno);
        }
    }
    return {};
}

}  // namespace pexora::detail
