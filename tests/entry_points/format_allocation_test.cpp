// `format` allocates exactly once, a string of the text's length; `format_to` and
// `formatted_size` never. This binary counts every global allocation.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "pexora/fmt/fmt.hpp"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free; GCC 12 under the sanitizers reports the pairing as
// mismatched once it sees both bodies, so the warning is off for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc{};
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace pexora {
namespace {

using namespace pexora::literals;

TEST(FormatAllocation, OneAllocationOfTheExactLength) {
    const std::uint16_t widths[] = {100, 300, 5000};
    for (const std::uint16_t width : widths) {
        const int value = 7;
        const Piece pieces[] = {
            Piece::placeholder(FormattingOptions{}.with_fill(U'\u00e9').with_width(width))};
        const Argument args[] = {Argument::new_display(value)};
        const long before = allocations.load();
        const std::string text = format(Arguments::new_(pieces, args));
        EXPECT_EQ(allocations.load() - before, 1) << width;
        EXPECT_EQ(text.size(), std::size_t(width - 1) * 2 + 1) << width;
        EXPECT_EQ(text.capacity(), text.size()) << width;
    }
}

TEST(FormatAllocation, ShortTextsFitTheStringsOwnStorage) {
    const long before = allocations.load();
    const std::string text = format("{}"_fmt, 42);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(text, "42");
}

TEST(FormatAllocation, BufferAndCountAllocateNothing) {
    std::array<char, 8> buffer{};
    const long before = allocations.load();
    const FormatToResult r = format_to(buffer, "{:>20}"_fmt, 1);
    const std::size_t size = formatted_size("{:>20}"_fmt, 1);
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_TRUE(r.truncated);
    EXPECT_EQ(size, 20u);
}

}  // namespace
}  // namespace pexora
