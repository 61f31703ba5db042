/*
 * Gathers digits into chunks written through `f_`; the first failed write stops later ones, and
 * `finish` reports it.
 */
#include "pexora/fmt/forms/float/digit_stream.hpp"

#include <string_view>

namespace pexora::detail {

void DigitStream::flush() noexcept {
    if (used_ > 0 && !failed_ && !f_.write_str(std::string_view{chunk_, used_})) failed_ = true;
    // Emptied even after a failure, so `put` still finds room.
    used_ = 0;
}

void DigitStream::put(char digit) noexcept {
    const bool point = digits_ == point_at_;
    if (used_ + (point ? 2 : 1) > chunk_size) flush();
    if (point) chunk_[used_++] = '.';
    chunk_[used_++] = digit;
    ++digits_;
}

void DigitStream::put_run(char digit, std::uint64_t count) noexcept {
    // A failure ends the run early, however large `count` is.
    for (; count > 0 && !failed_; --count)
        put(digit);
}

Result DigitStream::finish() noexcept {
    flush();
    return failed_ ? Result{FormatError{}} : success;
}

}  // namespace pexora::detail
