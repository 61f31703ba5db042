#include "pexora/fmt/core/brace_scan.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string_view>

namespace pexora {
namespace {

// The reference: one byte at a time.
std::size_t first_brace(std::string_view s, std::size_t from) {
    while (from < s.size() && s[from] != '{' && s[from] != '}')
        ++from;
    return from;
}

// Every length up to three sixteen-byte blocks and a tail (past three words and a tail, the
// eight-byte search of a shorter string), with one marked byte at every place and none, from
// every start. The string lies in a heap block of its exact length, so that a word read past its
// end is caught by AddressSanitizer. The bytes 0xFB and 0xFD have the low seven bits of '{' and
// '}' and must not be taken for them.
TEST(BraceScan, FindsTheFirstBraceFromEveryStart) {
    const char marks[] = {'{', '}', char(0xFB), char(0xFD), char(0x7A), 'a'};
    for (std::size_t length = 0; length <= 52; ++length) {
        const std::unique_ptr<char[]> block{new char[length == 0 ? 1 : length]};
        for (const char mark : marks) {
            for (std::size_t place = 0; place <= length; ++place) {
                for (std::size_t k = 0; k < length; ++k)
                    block[k] = char(0x80 | 'a');  // a high byte next to the mark
                if (place < length) block[place] = mark;
                if (place + 2 < length) block[place + 2] = '}';  // a second brace further on
                const std::string_view s{block.get(), length};
                for (std::size_t from = 0; from <= length; ++from) {
                    ASSERT_EQ(detail::next_brace(s, from), first_brace(s, from))
                        << "length " << length << ", mark " << int(mark) << " at " << place << ", from "
                        << from;
                }
            }
        }
    }
}

// While compiling the same search is a plain loop; both give the same places.
static_assert(detail::next_brace("abc{de}", 0) == 3);
static_assert(detail::next_brace("abc{de}", 4) == 6);
static_assert(detail::next_brace("abcdefghijk", 2) == 11);

}  // namespace
}  // namespace pexora
