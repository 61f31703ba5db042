#include "pexora/console/stderr_message.hpp"

#include <cstring>
#include <string_view>

#include "pexora/console/write_raw.hpp"
#include "pexora/fmt/core/buffer_format.hpp"

namespace pexora::detail {

Result StderrWriter::write_str(std::string_view text) noexcept {
    if (failed_) return FormatError{};
    if (text.size() > area_.size() - length_) flush();
    if (!failed_ && text.size() > area_.size()) pass_on(text);
    if (failed_) return FormatError{};
    if (text.size() <= area_.size()) {
        std::memcpy(area_.data() + length_, text.data(), text.size());
        length_ += text.size();
    }
    return success;
}

void StderrWriter::finish() noexcept {
    flush();
    release_lock();
}

void StderrWriter::release_lock() noexcept {
    if (locked_) lock_->unlock();
    locked_ = false;
}

void StderrWriter::take_lock() noexcept {
    // A thread holds this lock once per writer, and writers nest only as deep as signal
    // handlers do, far from the lock's hold limit.
    if (lock_ != nullptr && !locked_) locked_ = lock_->lock();
}

void StderrWriter::flush() noexcept {
    const std::string_view collected{area_.data(), length_};
    length_ = 0;
    if (!collected.empty()) pass_on(collected);
}

void StderrWriter::pass_on(std::string_view bytes) noexcept {
    if (failed_) return;
    take_lock();
    failed_ = write_raw(stderr_descriptor, bytes).is_error();
}

void write_to_stderr(const Arguments& text) {
    char area[report_area_size];
    FixedBufferSink collected{area};
    // The sink keeps counting once the area is full: only a text that fit goes out from it.
    if (write(collected, text) && !collected.truncated()) {
        (void)write_raw(stderr_descriptor, collected.text());
        return;
    }
    StderrWriter direct{{}};
    (void)write(direct, text);
}

}  // namespace pexora::detail
