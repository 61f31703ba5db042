/*
 * Queues bytes for descriptor 1 and writes them in arrival order, flushing what waits before a run
 * that does not fit. Line feeds get no special treatment in these methods, so flushing at one is
 * up to the caller.
 */
#include "pexora/console/line_buffer.hpp"

#include <cerrno>
#include <cstring>

#include "pexora/console/allocation_failure.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/console/write_raw.hpp"

namespace pexora::detail {
namespace {

char* allocate_storage(std::size_t capacity) {
    if (capacity == 0) return nullptr;
    auto* storage = static_cast<char*>(system_calls.allocate(capacity));
    if (storage == nullptr) allocation_failure(capacity);
    return storage;
}

}  // namespace

LineBuffer::LineBuffer(std::size_t capacity) : capacity_{capacity}, storage_{allocate_storage(capacity)} {}

IoResult LineBuffer::buffer_write(std::string_view bytes) noexcept {
    if (bytes.size() < free_space()) {
        append(bytes);
        return {};
    }
    // With capacity 1024 and 1000 bytes waiting, 24 bytes skip the flush and fill the buffer
    // exactly, while 25 flush first. A run of 1024 or more reaches the direct write only with the
    // buffer empty, so order holds.
    if (bytes.size() > free_space()) {
        if (IoResult flushed = flush_buffer(); flushed.is_error()) return flushed;
    }
    if (bytes.size() < capacity_) {
        append(bytes);
        return {};
    }
    return write_direct(bytes);
}

// A closed descriptor 1 (EBADF) drops what is left; otherwise what went out before an error
// leaves the buffer and the rest stays.
IoResult LineBuffer::flush_buffer() noexcept {
    if (length_ == 0) return {};
    std::size_t written = 0;
    in_write_ = true;
    IoResult result = write_raw(stdout_descriptor, pending(), written, buffered_data_not_written);
    in_write_ = false;
    if (result.is_os_error(EBADF)) {
        written = length_;
        result = {};
    }
    // Runs on failure too, so a later flush does not send the same bytes twice.
    drop_written(written);
    return result;
}

void LineBuffer::append(std::string_view bytes) noexcept {
    if (bytes.empty()) return;  // storage may be null when the capacity is 0
    std::memcpy(storage_.get() + length_, bytes.data(), bytes.size());
    length_ += bytes.size();
}

IoResult LineBuffer::write_direct(std::string_view bytes) noexcept {
    in_write_ = true;
    const IoResult result = write_raw(stdout_descriptor, bytes);
    in_write_ = false;
    if (result.is_os_error(EBADF)) return {};
    return result;
}

void LineBuffer::drop_written(std::size_t written) noexcept {
    if (written == 0) return;
    // The ranges can overlap, hence memmove: with 10 bytes waiting and 4 written, the last 6 move
    // to the front.
    std::memmove(storage_.get(), storage_.get() + written, length_ - written);
    length_ -= written;
}

}  // namespace pexora::detail
