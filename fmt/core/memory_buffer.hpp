#pragma once

// A growing in-memory sink: `MemoryBuffer<N>` keeps up to N bytes in its own storage and moves
// to the heap beyond that. It keeps what it has grown to across `clear`, so a buffer reused for
// many renderings stops allocating once it is as large as the longest of them.

#include <cstddef>
#include <optional>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/runtime_result.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/typed_write.hpp"

namespace pexora {

namespace detail {

// The storage logic of every `MemoryBuffer<N>`, apart from the inline area it is handed. The
// heap is reached through the non-throwing `operator new`; a failed allocation (or a size past
// what a `std::size_t` can count) makes `write_str` fail with the buffer unchanged.
class GrowingBuffer : public TextSink {
public:
    GrowingBuffer(const GrowingBuffer&) = delete;
    GrowingBuffer& operator=(const GrowingBuffer&) = delete;

    // Called for a text that does not fit the free storage (shorter ones go into it inline,
    // through the window): grows the storage, then appends. The text may lie in the buffer
    // itself: it is read before the old storage is given back.
    Result write_str(std::string_view text) noexcept override;

    [[nodiscard]] std::string_view view() const noexcept { return {data_, size()}; }
    [[nodiscard]] const char* data() const noexcept { return data_; }
    [[nodiscard]] std::size_t size() const noexcept {
        return static_cast<std::size_t>(window_next() - data_);
    }
    [[nodiscard]] std::size_t capacity() const noexcept { return capacity_; }

    // Forgets the text and keeps the storage.
    void clear() noexcept { set_window(data_, data_ + capacity_); }

    // Makes room for `capacity` bytes in all; false (and nothing changed) when that fails.
    [[nodiscard]] bool reserve(std::size_t capacity) noexcept;

protected:
    // The free storage is always the sink's window, so the core appends there without a call.
    GrowingBuffer(char* inline_area, std::size_t inline_capacity) noexcept
        : data_{inline_area}, inline_area_{inline_area}, capacity_{inline_capacity} {
        clear();
    }
    ~GrowingBuffer();

private:
    // Moves the text, and `appended` after it, to new storage of `capacity` bytes (at least
    // their length); false (and nothing changed) when it cannot be had.
    [[nodiscard]] bool move_to(std::size_t capacity, std::string_view appended) noexcept;

    char* data_;
    char* inline_area_;
    std::size_t capacity_;
};

}  // namespace detail

// The inline capacity of a `MemoryBuffer` when none is given: one line of a report or two.
inline constexpr std::size_t memory_buffer_inline_capacity = 500;

// A sink that keeps everything written to it, in order, without a size limit. Not copyable:
// it is a destination, not a value.
template <std::size_t N = memory_buffer_inline_capacity>
class MemoryBuffer final : public detail::GrowingBuffer {
    static_assert(N > 0, "a memory buffer needs some inline storage");

public:
    MemoryBuffer() noexcept : GrowingBuffer{inline_area_, N} {}

private:
    // Only the address is taken before the base is built; the bytes are written later.
    char inline_area_[N];
};

// Appends the text of `message` to `buffer`. A failure (of a rendering operation, or of an
// allocation) leaves the text written before it.
inline Result format_to(detail::GrowingBuffer& buffer, const Arguments& message) {
    return write(buffer, message);
}

template <FixedString S, class... Ts>
Result format_to(detail::GrowingBuffer& buffer, FormatString<S> format, const Ts&... values) {
    return write(buffer, format, values...);
}

template <class... Ts>
Result format_to(detail::GrowingBuffer& buffer, FormatText<Ts...> format, const Ts&... values) {
    return format_to(buffer, format_args(format, values...));
}

// With a run-time string: a fault appends nothing and is returned beside the failure.
template <class... Ts>
RuntimeResult format_to(detail::GrowingBuffer& buffer, RuntimeFormat format, const Ts&... values) {
    return detail::format_runtime_to(buffer, format, values...);
}

}  // namespace pexora
