#pragma once

// Writing a long run of generated digits without a buffer of its length: the digits collect in
// a small chunk that goes to the sink whenever it fills, with a decimal point put in after a
// given number of digits.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/result.hpp"

namespace pexora::detail {

class DigitStream {
public:
    // Characters that leave in one sink call, at most.
    static constexpr std::size_t chunk_size = 64;
    static constexpr std::uint64_t no_point = std::numeric_limits<std::uint64_t>::max();

    // A "." goes before the digit that follows the first `digits_before_point` digits.
    constexpr DigitStream(Formatter& f, std::uint64_t digits_before_point) noexcept
        : f_{f}, point_at_{digits_before_point} {}

    // Appends one ASCII digit; after a sink failure nothing more is written.
    void put(char digit) noexcept;

    // Appends `count` copies of `digit`.
    void put_run(char digit, std::uint64_t count) noexcept;

    // Writes what is left in the chunk; yields the first failure of any write.
    [[nodiscard]] Result finish() noexcept;

private:
    void flush() noexcept;

    Formatter& f_;
    std::uint64_t point_at_;
    std::uint64_t digits_ = 0;
    char chunk_[chunk_size];
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace pexora::detail
