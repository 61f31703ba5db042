// The scan over plain bytes against the rule itself (printable ASCII other than the double quote
// and the backslash), for every byte value at every place of a block and of texts whose lengths
// take the scan through its blocks, words and single bytes.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pexora/fmt/forms/text/plain_ascii_scan.hpp"

namespace pexora {
namespace {

bool stands_for_itself(int byte) { return byte >= 0x20 && byte <= 0x7E && byte != '"' && byte != '\\'; }

TEST(PlainAsciiScan, TableIsTheRule) {
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(detail::plain_ascii[std::size_t(byte)], stands_for_itself(byte)) << byte;
}

// Each byte value at each place of a block of plain bytes, alone and before a second byte that
// needs a look: the block test finds the first.
TEST(PlainAsciiScan, BlockFindsTheFirstByteNeedingALook) {
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t place = 0; place < detail::vector_size; ++place) {
            std::array<char, detail::vector_size> block;
            block.fill('a');
            block[place] = char(byte);
            const std::size_t expected = stands_for_itself(byte) ? detail::vector_size : place;
            ASSERT_EQ(detail::first_needing_a_look(block.data()), expected) << byte << " at " << place;
            if (place + 1 < detail::vector_size) {
                block[detail::vector_size - 1] = '\n';
                const std::size_t first = stands_for_itself(byte) ? detail::vector_size - 1 : place;
                ASSERT_EQ(detail::first_needing_a_look(block.data()), first) << byte << " at " << place;
            }
        }
    }
}

// Texts of every length up to three blocks, the scan starting at every place, with each byte
// value at every later place (0xC3 and '"' stand for all the others once the table test holds,
// so the inner loop takes a few representatives).
TEST(PlainAsciiScan, SkipStopsAtTheFirstByteNeedingALook) {
    constexpr std::size_t longest = 3 * detail::vector_size + 3;
    for (std::size_t length = 0; length <= longest; ++length) {
        for (std::size_t start = 0; start <= length; ++start) {
            const std::string plain(length, 'k');
            ASSERT_EQ(detail::skip_plain_ascii(plain, start), length) << length << " from " << start;
            for (std::size_t place = start; place < length; ++place) {
                for (const char byte : {'"', '\\', '\0', '\x1f', '\x7f', '\xc3', '\xff', '~', ' '}) {
                    std::string text = plain;
                    text[place] = byte;
                    const std::size_t expected =
                        stands_for_itself(static_cast<unsigned char>(byte)) ? length : place;
                    ASSERT_EQ(detail::skip_plain_ascii(text, start), expected)
                        << int(static_cast<unsigned char>(byte)) << " at " << place << " of " << length
                        << " from " << start;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pexora
