#pragma once

// The pending output of standard output: bytes wait here until a line feed, a full buffer or the
// end of the run sends them to descriptor 1.

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "pexora/console/io_error.hpp"

namespace pexora::detail {

class LineBuffer {
public:
    // The capacity of the buffer made by the first `print`.
    static constexpr std::size_t print_capacity = 1024;

    // Allocates `capacity` bytes (none for 0). A failed allocation is reported and aborts.
    explicit LineBuffer(std::size_t capacity);

    // Appends `bytes` when they fit; writes them directly when they could never fit, after
    // flushing what is waiting. A run exactly filling the free space of a non-empty buffer is
    // appended without a write. EBADF on a direct write counts as success.
    IoResult buffer_write(std::string_view bytes) noexcept;

    // The common case of a piece inside a line, done inline: when no finished line is waiting
    // and `bytes` fit in the free space with room to spare, appends them, which is all the full
    // path would do for bytes without a line feed, and yields true. Otherwise yields false.
    [[nodiscard]] bool append_within_line(std::string_view bytes) noexcept {
        if (bytes.size() >= free_space() || ends_with_line_feed()) return false;
        std::memcpy(storage_.get() + length_, bytes.data(), bytes.size());
        length_ += bytes.size();
        return true;
    }

    // Writes everything waiting. Written bytes leave the buffer even when a later call fails, and
    // EBADF drops the rest. A call writing 0 bytes gives `buffered_data_not_written`.
    IoResult flush_buffer() noexcept;

    // The free space, [free_begin(), storage_end()), for a writer that fills it without a call
    // (the sink of `print`) and then counts what it put there with `fill_to`. Both are null
    // when the buffer has no storage.
    [[nodiscard]] char* free_begin() const noexcept { return storage_.get() + length_; }
    [[nodiscard]] char* storage_end() const noexcept { return storage_.get() + capacity_; }
    // `end` lies in the free space: the bytes up to it join the waiting ones.
    void fill_to(const char* end) noexcept { length_ = std::size_t(end - storage_.get()); }

    [[nodiscard]] bool empty() const noexcept { return length_ == 0; }
    [[nodiscard]] bool ends_with_line_feed() const noexcept {
        return length_ != 0 && storage_[length_ - 1] == '\n';
    }
    // True only while a write of this buffer's bytes is in progress.
    [[nodiscard]] bool in_write() const noexcept { return in_write_; }
    [[nodiscard]] std::size_t capacity() const noexcept { return capacity_; }
    [[nodiscard]] std::string_view pending() const noexcept { return {storage_.get(), length_}; }

private:
    struct FreeStorage {
        void operator()(char* storage) const noexcept { std::free(storage); }
    };

    [[nodiscard]] std::size_t free_space() const noexcept { return capacity_ - length_; }
    void append(std::string_view bytes) noexcept;
    IoResult write_direct(std::string_view bytes) noexcept;
    void drop_written(std::size_t written) noexcept;

    std::size_t capacity_;
    std::unique_ptr<char[], FreeStorage> storage_;
    std::size_t length_ = 0;
    bool in_write_ = false;
};

}  // namespace pexora::detail
