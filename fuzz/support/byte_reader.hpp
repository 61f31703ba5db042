#pragma once

// Reading a fuzzer's input as a stream of small numbers. Past the end every read yields 0, so a
// short input still describes a whole case.

#include <cstddef>
#include <cstdint>
#include <span>

namespace pexora::fuzz {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) noexcept : bytes_{bytes} {}

    [[nodiscard]] bool at_end() const noexcept { return next_ >= bytes_.size(); }
    [[nodiscard]] std::size_t remaining() const noexcept { return at_end() ? 0 : bytes_.size() - next_; }

    [[nodiscard]] std::uint8_t byte() noexcept { return at_end() ? 0 : bytes_[next_++]; }

    // `count` bytes (at most 8), least significant first.
    [[nodiscard]] std::uint64_t little_endian(unsigned count) noexcept {
        std::uint64_t value = 0;
        for (unsigned i = 0; i < count; ++i)
            value |= std::uint64_t{byte()} << (8 * i);
        return value;
    }

    // The next `count` bytes, fewer at the end of the input.
    [[nodiscard]] std::span<const std::uint8_t> take(std::size_t count) noexcept {
        const std::size_t n = count < remaining() ? count : remaining();
        const auto part = bytes_.subspan(at_end() ? bytes_.size() : next_, n);
        next_ += n;
        return part;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

}  // namespace pexora::fuzz
