#pragma once

// The process's memory map as the kernel lists it (/proc/self/maps), read with plain system
// calls only and no allocation, so that a signal handler may read it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexora::detail {

// The address range of one mapping, [begin, end); empty when none was found.
struct MappingRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    [[nodiscard]] bool found() const noexcept { return begin < end; }
};

// Finds the mapping that holds an address in the text of the map, fed in pieces of any size
// (a line may span pieces): each line begins "BEGIN-END " in hexadecimal.
class MappingFinder {
public:
    explicit MappingFinder(std::uintptr_t address) noexcept : address_{address} {}

    // Reads on in the text; yields false once the mapping is found (the rest is not needed).
    bool feed(std::string_view text) noexcept;

    [[nodiscard]] MappingRange result() const noexcept { return found_; }

private:
    enum class Field { begin, end, rest };
    void end_line() noexcept;

    std::uintptr_t address_;
    Field field_ = Field::begin;
    MappingRange line_;
    MappingRange found_;
};

// The mapping of the calling process that holds `address`; empty when none does or the map
// cannot be read. Async-signal-safe: open, read and close on a buffer of the caller's stack.
[[nodiscard]] MappingRange mapping_holding(const void* address) noexcept;

}  // namespace pexora::detail
