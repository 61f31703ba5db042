#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "pexora/console/memory_map.hpp"

namespace pexora::detail {
namespace {

// Three lines in the kernel's layout, the middle one with a long path.
const std::string map_text =
    "55d0a000-55d0b000 r--p 00000000 08:01 123 /usr/bin/tool\n"
    "7f0000001000-7f0000003000 rw-p 00000000 00:00 0 " +
    std::string(700, 'p') +
    "\n"
    "7ffc10000000-7ffc10021000 rw-p 00000000 00:00 0                          [stack]\n";

struct FindCase {
    int line;
    std::uintptr_t address;
    MappingRange expected;
};

TEST(MappingFinder, FindsTheLineHoldingTheAddressWhereverThePiecesSplitTheText) {
    const FindCase cases[] = {
        {__LINE__, 0x55d0a000, {0x55d0a000, 0x55d0b000}},              // the first byte
        {__LINE__, 0x55d0afff, {0x55d0a000, 0x55d0b000}},              // the last byte
        {__LINE__, 0x55d0b000, {}},                                    // the end is outside
        {__LINE__, 0x7f0000002abc, {0x7f0000001000, 0x7f0000003000}},  // after a long line
        {__LINE__, 0x7ffc10020ff8, {0x7ffc10000000, 0x7ffc10021000}},  // the last line
        {__LINE__, 0x7ffc0fffffff, {}},                                // just below a mapping
        {__LINE__, 0x1000, {}},                                        // below every mapping
    };
    for (const FindCase& c : cases) {
        for (const std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(512), map_text.size()}) {
            SCOPED_TRACE(::testing::Message() << "case at line " << c.line << ", pieces of " << piece);
            MappingFinder finder{c.address};
            for (std::size_t at = 0; at < map_text.size(); at += piece) {
                if (!finder.feed(std::string_view{map_text}.substr(at, piece))) break;
            }
            EXPECT_EQ(finder.result().begin, c.expected.begin);
            EXPECT_EQ(finder.result().end, c.expected.end);
        }
    }
}

// The process's own map, against mappings this test makes: the middle page of three made
// read-only becomes a mapping of its own, and an unmapped page lies in none.
TEST(MappingHolding, FindsTheProcessesOwnMappings) {
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    void* const area = ::mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(area, MAP_FAILED);
    const auto base = reinterpret_cast<std::uintptr_t>(area);
    ASSERT_EQ(::mprotect(reinterpret_cast<void*>(base + page), page, PROT_READ), 0);
    const MappingRange middle = mapping_holding(reinterpret_cast<const void*>(base + page + 100));
    EXPECT_EQ(middle.begin, base + page);
    EXPECT_EQ(middle.end, base + 2 * page);

    ASSERT_EQ(::munmap(reinterpret_cast<void*>(base + 2 * page), page), 0);
    EXPECT_FALSE(mapping_holding(reinterpret_cast<const void*>(base + 2 * page)).found());
    ::munmap(area, 2 * page);

    int local = 0;
    const MappingRange stack = mapping_holding(&local);
    ASSERT_TRUE(stack.found());
    EXPECT_LE(stack.begin, reinterpret_cast<std::uintptr_t>(&local));
    EXPECT_GT(stack.end, reinterpret_cast<std::uintptr_t>(&local));
}

}  // namespace
}  // namespace pexora::detail
