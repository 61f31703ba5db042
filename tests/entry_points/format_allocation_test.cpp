// `format` allocates exactly once, a string of the text's length; `format_to` and
// `formatted_size` never; a memory buffer only when it grows, and a failed allocation is a
// FormatError. This binary counts every global allocation and can make them fail.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>

#include "pexora/fmt/fmt.hpp"

namespace {
std::atomic<long> allocations{0};
// While set, every allocation fails.
std::atomic<bool> out_of_memory{false};
}  // namespace

// The replacements pair malloc with free; GCC 12 under the sanitizers reports the pairing as
// mismatched once it sees both bodies, so the warning is off for them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (out_of_memory) throw std::bad_alloc{};
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc{};
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return out_of_memory ? nullptr : std::malloc(size ? size : 1);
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

TEST(MemoryBufferAllocation, OnlyGrowingAllocates) {
    MemoryBuffer<32> buffer;
    long before = allocations.load();
    EXPECT_FALSE(format_to(buffer, "{:>32}"_fmt, 1).is_error());
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_FALSE(format_to(buffer, "{:>400}"_fmt, 2).is_error());
    EXPECT_GE(allocations.load() - before, 1);
    // Grown once, it renders the same lengths again without allocating.
    for (int round = 0; round < 3; ++round) {
        buffer.clear();
        before = allocations.load();
        EXPECT_FALSE(format_to(buffer, "{:>432}"_fmt, round).is_error());
        EXPECT_EQ(allocations.load() - before, 0) << round;
        EXPECT_EQ(buffer.size(), 432u);
    }
}

TEST(MemoryBufferAllocation, AFailedAllocationIsAFormatError) {
    MemoryBuffer<8> buffer;
    EXPECT_FALSE(format_to(buffer, "{}"_fmt, 1234).is_error());
    out_of_memory = true;
    const Result grown = format_to(buffer, "{:>20}"_fmt, 5);
    out_of_memory = false;
    EXPECT_TRUE(grown.is_error());
    // Whatever fitted before the failed growth stays, and the buffer is usable afterwards.
    EXPECT_EQ(buffer.view().substr(0, 4), "1234");
    EXPECT_EQ(buffer.capacity(), 8u);
    buffer.clear();
    EXPECT_FALSE(format_to(buffer, "{:>20}"_fmt, 5).is_error());
    EXPECT_EQ(buffer.view(), std::string(19, ' ') + "5");
}

TEST(StringAppendAllocation, AThrowingStringIsAFormatError) {
    std::string text = "kept";
    out_of_memory = true;
    const Result appended = format_to(text, "{:>100}"_fmt, 1);
    out_of_memory = false;
    EXPECT_TRUE(appended.is_error());
    EXPECT_EQ(text, "kept");

    std::string into;
    out_of_memory = true;
    const auto r = format_to(std::back_inserter(into), "{:>100}"_fmt, 1);
    out_of_memory = false;
    EXPECT_TRUE(r.result.is_error());
    EXPECT_LT(into.size(), 100u);
}

}  // namespace
}  // namespace pexora
