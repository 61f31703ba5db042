// The text forms under options allocate nothing, also when the sink fails part-way: this
// binary counts every global allocation.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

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

// Counts calls and bytes, and fails on call `fail_at` (never when 0), allocating nothing.
struct CountingSink final : TextSink {
    explicit CountingSink(std::size_t failing_call = 0) : fail_at{failing_call} {}
    Result write_str(std::string_view text) noexcept override {
        ++calls;
        if (calls == fail_at) return FormatError{};
        bytes += text.size();
        return success;
    }
    std::size_t fail_at;
    std::size_t calls = 0;
    std::size_t bytes = 0;
};

const std::string_view text = "tab\t, quote \", mark e\u0301, \u00e9, \U0001F600 and \u200d";
const char* const c_text = "c \"text\"\n";

Result render_padded(TextSink& sink) {
    return write(sink, format_args("{:\u2192^90?}|{:>40.7?}|{:*<30}|{:^25.3}|{:>50?}\n"_fmt, text, text, text,
                                   c_text, c_text));
}

TEST(TextNoAllocation, PaddedFormsAllocateNothing) {
    CountingSink sink;
    const long before = allocations.load();
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(render_padded(sink));
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(sink.bytes, 0u);
}

TEST(TextNoAllocation, FailingOnEveryCallAllocatesNothing) {
    CountingSink whole;
    ASSERT_TRUE(render_padded(whole));
    const long before = allocations.load();
    for (std::size_t k = 1; k <= whole.calls; ++k) {
        CountingSink failing{k};
        EXPECT_TRUE(render_padded(failing).is_error()) << k;
        EXPECT_EQ(failing.calls, k) << "calls after the failing one " << k;
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace pexora
