#include "pexora/fmt/core/memory_buffer.hpp"

#include <algorithm>
#include <limits>
#include <new>

namespace pexora::detail {

GrowingBuffer::~GrowingBuffer() {
    if (data_ != inline_area_) ::operator delete(data_);
}

bool GrowingBuffer::reserve(std::size_t capacity) noexcept {
    return capacity <= capacity_ || move_to(capacity, {});
}

bool GrowingBuffer::move_to(std::size_t capacity, std::string_view appended) noexcept {
    auto* const grown = static_cast<char*>(::operator new(capacity, std::nothrow));
    if (grown == nullptr) return false;
    const std::size_t size = this->size();
    std::copy_n(data_, size, grown);
    // Before the old storage is given back: `appended` may lie in it.
    std::copy(appended.begin(), appended.end(), grown + size);
    if (data_ != inline_area_) ::operator delete(data_);
    data_ = grown;
    capacity_ = capacity;
    set_window(data_ + size + appended.size(), data_ + capacity_);
    return true;
}

Result GrowingBuffer::write_str(std::string_view text) noexcept {
    if (text.size() <= window_room()) {
        std::copy(text.begin(), text.end(), window_next());
        commit(text.size());
        return success;
    }
    const std::size_t size = this->size();
    if (text.size() > std::numeric_limits<std::size_t>::max() - size) return FormatError{};
    // Doubling keeps the copies of a long text linear in its length.
    const std::size_t doubled =
        capacity_ > std::numeric_limits<std::size_t>::max() / 2 ? size + text.size() : capacity_ * 2;
    // Should the doubled size not be had, the exact one may still be.
    if (move_to(std::max(size + text.size(), doubled), text) || move_to(size + text.size(), text))
        return success;
    return FormatError{};
}

}  // namespace pexora::detail
