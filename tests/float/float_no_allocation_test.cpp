// The floating-point forms allocate nothing, on the fast path and on the exact fallback alike:
// this binary counts every global allocation.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"

namespace {
// Counts calls to the replaced global operator new and checks that formatting floating-point
// values leaves the count unchanged. Each test prepares its values, options and sink first, reads
// the counter, runs the forms and compares the counter with that reading, so allocations made
// during setup stay out of the difference. The sink keeps no text, since storing it could
// allocate; its byte total shows afterwards that the forms really wrote something.
std::atomic<long> allocations{0};
}

// The replacements below pair malloc with free; once they are inlined GCC sees operator new's
// pointer reach free and warns, wrongly for replaced global operators.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like exhausted memory here, while operator new
    // has to return a non-null pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc{};
}
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may call this sized form instead of the one above, so it has to release the malloc
// memory in the same way.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace pexora {
namespace {

struct CountingSink final : TextSink {
    std::size_t bytes = 0;
    Result write_str(std::string_view text) noexcept override {
        bytes += text.size();
        return success;
    }
};

TEST(FloatNoAllocation, BothFormsAllocateNothing) {
    const double tie = 1 + 0x1p-17;  // the fast method declines it
    detail::DigitString digits;
    // Guards the premise of the test: if the fast method accepted this value, the loop below could
    // pass without reaching the exact fallback for it.
    ASSERT_FALSE(detail::grisu3_shortest(detail::decode(tie), digits));
    const double values[] = {3.3,
                             -7.2,
                             0.0,
                             -0.0,
                             tie,
                             1e300,
                             0x1p-1074,
                             1e-7,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity()};
    CountingSink sink;
    Formatter f{sink};
    const long before = allocations.load();
    for (double v : values) {
        ASSERT_TRUE(Display<double>::fmt(v, f));
        ASSERT_TRUE(Debug<double>::fmt(v, f));
    }
    EXPECT_EQ(allocations.load() - before, 0);
    // Display writes 1e300 in 301 characters and the largest double in 309, together 610, so full
    // texts for these two alone pass the bound.
    EXPECT_GT(sink.bytes, 600u);
}

TEST(FloatNoAllocation, OptionsPrecisionsAndOtherFormsAllocateNothing) {
    // 2^-1074 has 1074 fraction digits, so precision 1100 already asks for zeros after the exact
    // digits.
    const FormattingOptions options[] = {
        FormattingOptions{}.with_width(40).with_align(Alignment::center).with_fill(U'\u00e9'),
        FormattingOptions{}.with_width(30).with_sign_plus().with_sign_aware_zero_pad(),
        FormattingOptions{}.with_precision(2),
        FormattingOptions{}.with_precision(1100).with_width(1200),
        FormattingOptions{}.with_precision(65535),
        FormattingOptions{}.with_precision(65535).with_alternate().with_sign_space(),
    };
    const double values[] = {-7.2,
                             0.0,
                             1e300,
                             0x1p-1074,
                             0.0996,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity()};
    const float floats[] = {0.1f, -1e-45f, std::numeric_limits<float>::max(), 0.0f};
    CountingSink sink;
    const long before = allocations.load();
    for (const FormattingOptions& o : options) {
        Formatter f{sink, o};
        for (double v : values) {
            ASSERT_TRUE(Display<double>::fmt(v, f));
            ASSERT_TRUE(Debug<double>::fmt(v, f));
            ASSERT_TRUE(Exponent<double>::fmt(v, f));
            ASSERT_TRUE(UpperExponent<double>::fmt(v, f));
            ASSERT_TRUE(Fixed<double>::fmt(v, f));
            ASSERT_TRUE(General<double>::fmt(v, f));
            ASSERT_TRUE(UpperHexFloat<double>::fmt(v, f));
        }
        for (float v : floats) {
            ASSERT_TRUE(Display<float>::fmt(v, f));
            ASSERT_TRUE(Debug<float>::fmt(v, f));
            ASSERT_TRUE(Exponent<float>::fmt(v, f));
            ASSERT_TRUE(UpperFixed<float>::fmt(v, f));
            ASSERT_TRUE(UpperGeneral<float>::fmt(v, f));
            ASSERT_TRUE(HexFloat<float>::fmt(v, f));
        }
    }
    EXPECT_EQ(allocations.load() - before, 0);
    // At precision 65535 the fixed notation of a finite value is longer than 65535 characters. Six
    // finite doubles under two such options give twelve of these texts from Display alone, more
    // than the eight required.
    EXPECT_GT(sink.bytes, 65535u * 8);
}

}  // namespace
}  // namespace pexora
