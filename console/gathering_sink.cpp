/*
 * Funnels gathered and oversized text alike through write_out, the one place that calls put and
 * records its error, so a failure on either path closes the window for good.
 */
#include "pexora/console/gathering_sink.hpp"

#include <cerrno>
#include <cstring>

#include "pexora/console/write_raw.hpp"

namespace pexora::detail {

Result GatheringSink::write_str(std::string_view text) noexcept {
    if (error_ || write_gathered().is_error()) return FormatError{};
    // With a 256-byte area, a text of 255 bytes is copied in and one of 256 goes straight out.
    if (text.size() >= area_.size()) return write_out(text).is_error() ? Result{FormatError{}} : success;
    // The window is the whole area again, and the text shorter than it.
    std::memcpy(window_next(), text.data(), text.size());
    commit(text.size());
    return success;
}

IoResult GatheringSink::write_gathered() noexcept {
    // After a failure the window is null, so gathered() would compute a bogus size; this check
    // must come first.
    if (error_) return {};
    const IoResult result = write_out(gathered());
    if (!error_) reopen_window();
    return result;
}

IoResult GatheringSink::write_out(std::string_view bytes) noexcept {
    if (bytes.empty()) return {};
    const IoResult result = put(bytes);
    if (!result.is_error()) return {};
    error_ = result.error();
    set_window(nullptr, nullptr);
    return result;
}

IoResult DescriptorGathering::put(std::string_view bytes) noexcept {
    const IoResult result = write_raw(descriptor_, bytes);
    if (bad_descriptor_ == BadDescriptor::counts_as_written && result.is_os_error(EBADF)) return {};
    return result;
}

}  // namespace pexora::detail
