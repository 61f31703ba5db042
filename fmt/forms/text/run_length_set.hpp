#pragma once

// A set of code points stored as alternating run lengths: non-members, members, non-members, ...
// The runs are cut into blocks, each starting with a non-member run at its block start, so that
// a lookup binary-searches the short list of block starts and then walks one block's runs.
// Code points past a block's last run, up to the next block start, are non-members: that is how
// gaps longer than one run byte are stored. Member runs longer than that are split by empty
// non-member runs. The tables themselves are generated (unicode_tables.generated.hpp).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace pexora::detail {

struct RunLengthSet {
    std::span<const char32_t> block_starts;        // ascending
    std::span<const std::uint16_t> block_offsets;  // first run of each block, then the run count
    std::span<const std::uint8_t> runs;
};

// A half-open range of code points [first, end).
struct CodePointRange {
    char32_t first;
    char32_t end;
};

// Whether `c` is a member: true when it ends in an odd-numbered run of its block.
[[nodiscard]] constexpr bool contains(const RunLengthSet& set, char32_t c) noexcept {
    const auto after = std::upper_bound(set.block_starts.begin(), set.block_starts.end(), c);
    if (after == set.block_starts.begin()) return false;
    const auto block = std::size_t(after - set.block_starts.begin()) - 1;
    char32_t run_end = set.block_starts[block];
    const std::size_t first_run = set.block_offsets[block];
    for (std::size_t run = first_run; run < set.block_offsets[block + 1]; ++run) {
        run_end += set.runs[run];
        if (c < run_end) return (run - first_run) % 2 == 1;
    }
    return false;
}

}  // namespace pexora::detail
