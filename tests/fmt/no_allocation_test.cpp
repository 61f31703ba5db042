// Formatting allocates nothing: this binary counts every global allocation.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <chrono>
#include <ctime>

#include "pexora/fmt/chrono.hpp"
#include "pexora/fmt/fmt.hpp"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free, which is right; GCC 12 under the sanitizers still
// reports the free as mismatched once it sees both bodies, so the warning is off for them.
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

struct Pair {
    long a, b;
};

}  // namespace

template <>
struct Display<Pair> {
    static Result fmt(const Pair& p, Formatter& f) {
        return f.write_fmt(format_args("({}, {})"_fmt, p.a, p.b));
    }
};
template <>
struct Debug<Pair> {
    static Result fmt(const Pair& p, Formatter& f) { return debug_tuple(f, "Pair", p.a, p.b); }
};

namespace {

// Counts bytes only, so that the sink itself allocates nothing.
struct CountingSink final : TextSink {
    std::size_t bytes = 0;
    Result write_str(std::string_view text) noexcept override {
        bytes += text.size();
        return success;
    }
};

TEST(NoAllocation, RenderingMessagesAllocatesNothing) {
    const Pair pair{-300, 300};
    const int n = 12;
    const std::string_view name = "name";
    CountingSink sink;
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(write(sink, format_args("{} and {:?} {} {}\n"_fmt, pair, pair, n, name)));
        ASSERT_TRUE(write(sink, Arguments::from_str("literal\n")));
        Formatter f{sink, FormattingOptions{}.with_width(30)};
        ASSERT_TRUE(f.pad("padded"));
        // Padding of numbers and texts, and the pretty layout with its indenting adapter.
        ASSERT_TRUE(
            write(sink, format_args("{:\u2192>#6?} {:*^9.2} {:+08} {:#010X?}\n"_fmt, pair, name, n, n)));
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(sink.bytes, 0u);
}

TEST(NoAllocation, DurationsAndTimePointsAllocateNothing) {
    using namespace std::chrono_literals;
    const std::chrono::sys_time<std::chrono::microseconds> stamp{1'704'164'645'250'000us};
    const std::chrono::duration<double> elapsed{1.25};
    const std::tm fields{};
    CountingSink sink;
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(write(sink, format_args("{} {:>40%c %j %z} {:>8} {:.3} {:%Q %q}\n"_fmt, stamp, stamp,
                                            42ms, elapsed, std::chrono::duration<int, std::ratio<2, 3>>{5})));
        ASSERT_TRUE(write(sink, format_args(pexora::runtime("{:%F %T} {:%H}\n"), stamp, fields)));
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(sink.bytes, 0u);
}

}  // namespace
}  // namespace pexora
