/*
 * Calls the integer forms directly with a formatter over a recording sink and compares the exact
 * sequence of writes. A sign sent as a single character is recorded as `char:-`, apart from the
 * digits, so the tests fix how a number is divided into calls as well as its text. The limits of
 * the integer types and every digit count are covered, then failure, hexadecimal debug output and
 * references.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;
using Calls = std::vector<std::string>;

// `fail_at` counts calls from 1, and 0 means that none fails. The result is dropped on purpose, so
// that the calls made up to a failure can be compared.
template <class T>
Calls display_calls(T value, std::size_t fail_at = 0) {
    RecordingSink sink{fail_at};
    Formatter f{sink};
    (void)Display<T>::fmt(value, f);
    return sink.calls;
}

template <class T>
Calls debug_calls(T value) {
    RecordingSink sink;
    Formatter f{sink};
    EXPECT_TRUE(Debug<T>::fmt(value, f));
    return sink.calls;
}

TEST(IntegerForm, Extremes) {
    EXPECT_EQ(display_calls(0), (Calls{"0"}));
    EXPECT_EQ(display_calls(-1), (Calls{"char:-", "1"}));
    EXPECT_EQ(display_calls(7), (Calls{"7"}));
    EXPECT_EQ(display_calls(-300), (Calls{"char:-", "300"}));
    // The magnitude 2147483648 is one more than the type can hold, so the digits cannot come from
    // negating the value in its own type.
    EXPECT_EQ(display_calls(std::numeric_limits<std::int32_t>::min()), (Calls{"char:-", "2147483648"}));
    EXPECT_EQ(display_calls(std::numeric_limits<std::int32_t>::max()), (Calls{"2147483647"}));
    EXPECT_EQ(display_calls(std::numeric_limits<std::int64_t>::min()),
              (Calls{"char:-", "9223372036854775808"}));
    EXPECT_EQ(display_calls(std::numeric_limits<std::int64_t>::max()), (Calls{"9223372036854775807"}));
    EXPECT_EQ(display_calls(std::numeric_limits<std::uint32_t>::max()), (Calls{"4294967295"}));
    EXPECT_EQ(display_calls(std::numeric_limits<std::uint64_t>::max()), (Calls{"18446744073709551615"}));
    EXPECT_EQ(display_calls(0LL), (Calls{"0"}));
    EXPECT_EQ(display_calls(0ULL), (Calls{"0"}));
}

TEST(IntegerForm, DigitProductionAtEveryLength) {
    // Every digit count from 1 to 20, and each power of ten and its predecessor, against
    // the standard library's conversion.
    std::uint64_t power = 1;
    for (int digits = 1; digits <= 20; ++digits) {
        // The last value has the leading digit 9 and ends in 7: for 100 it is 907. At the
        // twentieth length the product wraps, which is defined for unsigned values and still gives
        // a number to compare.
        for (std::uint64_t v : {power, power - 1, power + 1, power * 9 / 10 * 10 + 7}) {
            if (v == 0 && digits > 1) continue;
            EXPECT_EQ(display_calls(v), (Calls{std::to_string(v)})) << v;
        }
        // The power stops at 10^19, the largest power of ten that 64 bits hold.
        if (digits < 20) power *= 10;
    }
}

TEST(IntegerForm, DebugIsTheDisplayForm) {
    EXPECT_EQ(debug_calls(12), (Calls{"12"}));
    EXPECT_EQ(debug_calls(-3), (Calls{"char:-", "3"}));
    EXPECT_EQ(debug_calls(std::numeric_limits<std::int64_t>::min()),
              (Calls{"char:-", "9223372036854775808"}));
}

// The sink records a call before failing it, so the sign is seen, and the digits must not be
// attempted after it.
TEST(IntegerForm, FailingFirstCallLeavesOnlyTheSign) { EXPECT_EQ(display_calls(-300, 1), (Calls{"char:-"})); }

// A negative value is written as a sign and its magnitude, `-ff`, not as two's complement digits.
// Both formatters write to one sink, so their calls follow each other in the list.
TEST(IntegerForm, DebugHexFlags) {
    RecordingSink sink;
    Formatter lower{sink, FormattingOptions{}.with_debug_lower_hex()};
    ASSERT_TRUE(Debug<int>::fmt(-255, lower));
    Formatter upper{sink, FormattingOptions{}.with_debug_upper_hex()};
    ASSERT_TRUE(Debug<std::uint64_t>::fmt(std::numeric_limits<std::uint64_t>::max(), upper));
    EXPECT_EQ(sink.calls, (Calls{"char:-", "ff", "FFFFFFFFFFFFFFFF"}));
}

TEST(IntegerForm, ReferencesRenderAsTheValue) {
    const int value = 99;
    const int& ref = value;
    const Argument arg = Argument::new_display(ref);
    RecordingSink sink;
    Formatter f{sink};
    ASSERT_TRUE(arg.fmt(f));
    EXPECT_EQ(sink.calls, (Calls{"99"}));
}

}  // namespace
}  // namespace pexora
