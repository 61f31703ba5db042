// Every standard integer type in every number form, at the extremes of its width.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::calls;
using form_tests::check;
using form_tests::show;
using Calls = std::vector<std::string>;

// For integer types min() is the most negative value, or 0 when unsigned; for floating-point types
// it would be something else.
template <class T>
constexpr T lowest = std::numeric_limits<T>::min();
template <class T>
constexpr T highest = std::numeric_limits<T>::max();

// The signed and unsigned char types must print as numbers, not characters. The rows for long
// expect 64 bits, so they hold only on platforms where long has that size. Zero padding counts the
// sign, so 7 at width 5 is "+0007", whereas space padding goes in front of the sign. In the debug
// form # with X gives a lower-case prefix and upper-case digits, "0xFFFF".
TEST(IntegerWidths, DecimalExtremesOfEveryType) {
    check({
        {__LINE__, show("{}"_fmt, lowest<signed char>), "-128"},
        {__LINE__, show("{}"_fmt, highest<signed char>), "127"},
        {__LINE__, show("{}"_fmt, highest<unsigned char>), "255"},
        {__LINE__, show("{}"_fmt, lowest<unsigned char>), "0"},
        {__LINE__, show("{}"_fmt, lowest<short>), "-32768"},
        {__LINE__, show("{}"_fmt, highest<short>), "32767"},
        {__LINE__, show("{}"_fmt, highest<unsigned short>), "65535"},
        {__LINE__, show("{}"_fmt, lowest<int>), "-2147483648"},
        {__LINE__, show("{}"_fmt, highest<unsigned>), "4294967295"},
        {__LINE__, show("{}"_fmt, lowest<long>), "-9223372036854775808"},
        {__LINE__, show("{}"_fmt, highest<unsigned long>), "18446744073709551615"},
        {__LINE__, show("{}"_fmt, lowest<long long>), "-9223372036854775808"},
        {__LINE__, show("{}"_fmt, highest<long long>), "9223372036854775807"},
        {__LINE__, show("{}"_fmt, highest<unsigned long long>), "18446744073709551615"},
        {__LINE__, show("{}"_fmt, lowest<std::int8_t>), "-128"},
        {__LINE__, show("{}"_fmt, highest<std::uint16_t>), "65535"},
        {__LINE__, show("{:?}"_fmt, lowest<std::int16_t>), "-32768"},
        {__LINE__, show("{:?}"_fmt, highest<std::uint8_t>), "255"},
        {__LINE__, show("{:x?}"_fmt, lowest<std::int8_t>), "-80"},
        {__LINE__, show("{:#X?}"_fmt, highest<std::uint16_t>), "0xFFFF"},
        {__LINE__, show("{:+05}"_fmt, std::int8_t{7}), "+0007"},
        {__LINE__, show("{:>6}"_fmt, std::int8_t{-7}), "    -7"},
    });
}

// Pins the number of sink calls: a negative number takes a sign call and a digits call, and a
// prefix travels in the same call as its digits. The value -128 is included because its magnitude
// does not fit in its own type.
TEST(IntegerWidths, NarrowTypesKeepThePlainCalls) {
    EXPECT_EQ(calls("{}"_fmt, std::int8_t{-128}), (Calls{"char:-", "128"}));
    EXPECT_EQ(calls("{}"_fmt, static_cast<unsigned short>(0)), (Calls{"0"}));
    EXPECT_EQ(calls("{:x}"_fmt, -255), (Calls{"char:-", "ff"}));
    EXPECT_EQ(calls("{:#b}"_fmt, 5u), (Calls{"0b101"}));
}

// Negative numbers are shown as a sign and a magnitude, not as the two's complement bits, so -255
// is "-ff" at any width of the type. The prefix takes the case of the letter, 0x or 0X and 0b or
// 0B, while octal uses a bare 0.
TEST(PresentationForms, EachBaseWithAndWithoutPrefix) {
    check({
        {__LINE__, show("{:x}"_fmt, 255), "ff"},
        {__LINE__, show("{:X}"_fmt, 255), "FF"},
        {__LINE__, show("{:o}"_fmt, 8), "10"},
        {__LINE__, show("{:b}"_fmt, 5), "101"},
        {__LINE__, show("{:B}"_fmt, 5), "101"},
        {__LINE__, show("{:#x}"_fmt, 255), "0xff"},
        {__LINE__, show("{:#X}"_fmt, 255), "0XFF"},
        {__LINE__, show("{:#o}"_fmt, 8), "010"},
        {__LINE__, show("{:#b}"_fmt, 5), "0b101"},
        {__LINE__, show("{:#B}"_fmt, 5), "0B101"},
        // Zero: one digit; octal's prefix would only repeat it.
        {__LINE__, show("{:x}"_fmt, 0), "0"},
        {__LINE__, show("{:#x}"_fmt, 0), "0x0"},
        {__LINE__, show("{:#o}"_fmt, 0), "0"},
        {__LINE__, show("{:#b}"_fmt, 0), "0b0"},
        // Negative values: a sign and the magnitude, the prefix after the sign.
        {__LINE__, show("{:x}"_fmt, -255), "-ff"},
        {__LINE__, show("{:#X}"_fmt, -255), "-0XFF"},
        {__LINE__, show("{:#o}"_fmt, -8), "-010"},
        {__LINE__, show("{:#b}"_fmt, -5), "-0b101"},
    });
}

// The lowest value of a signed type has a magnitude one above the highest value, so it can only be
// converted in an unsigned type: -128 must give "-80". The longest texts come from 64 bits: 64
// binary digits, or 22 octal digits, a 1 and 21 sevens.
TEST(PresentationForms, ExtremesOfEveryWidth) {
    check({
        {__LINE__, show("{:x}"_fmt, lowest<std::int8_t>), "-80"},
        {__LINE__, show("{:b}"_fmt, lowest<std::int8_t>), "-10000000"},
        {__LINE__, show("{:o}"_fmt, highest<std::uint8_t>), "377"},
        {__LINE__, show("{:X}"_fmt, lowest<std::int16_t>), "-8000"},
        {__LINE__, show("{:o}"_fmt, highest<std::uint16_t>), "177777"},
        {__LINE__, show("{:x}"_fmt, lowest<std::int32_t>), "-80000000"},
        {__LINE__, show("{:o}"_fmt, lowest<std::int32_t>), "-20000000000"},
        {__LINE__, show("{:X}"_fmt, highest<std::uint32_t>), "FFFFFFFF"},
        {__LINE__, show("{:x}"_fmt, lowest<std::int64_t>), "-8000000000000000"},
        {__LINE__, show("{:o}"_fmt, highest<std::uint64_t>), "1777777777777777777777"},
        {__LINE__, show("{:#B}"_fmt, highest<std::uint64_t>), "0B" + std::string(64, '1')},
        {__LINE__, show("{:b}"_fmt, lowest<std::int64_t>), "-1" + std::string(63, '0')},
        {__LINE__, show("{:#x}"_fmt, highest<long long>), "0x7fffffffffffffff"},
    });
}

// Zeros go between the prefix and the digits, and the sign and prefix both count towards the
// width: for -255 at width 10, one sign, two prefix characters, five zeros and two digits. Other
// fills go outside the prefix. Centring 101 in 8 leaves five fill characters, two on the left and
// three on the right. A width smaller than the text, as in the last row, cuts nothing off.
TEST(PresentationForms, Options) {
    check({
        {__LINE__, show("{:8x}"_fmt, 255), "      ff"},
        {__LINE__, show("{:<8X}"_fmt, 255), "FF      "},
        {__LINE__, show("{:*^8b}"_fmt, 5), "**101***"},
        {__LINE__, show("{:+x}"_fmt, 255), "+ff"},
        {__LINE__, show("{:+#o}"_fmt, 8u), "+010"},
        {__LINE__, show("{:08x}"_fmt, 255), "000000ff"},
        {__LINE__, show("{:#010x}"_fmt, 255), "0x000000ff"},
        {__LINE__, show("{:#010x}"_fmt, -255), "-0x00000ff"},
        {__LINE__, show("{:#06b}"_fmt, 1), "0b0001"},
        {__LINE__, show("{:#06o}"_fmt, 8), "000010"},
        {__LINE__, show("{:*<#8X}"_fmt, 171), "0XAB****"},
        {__LINE__, show("{:#3x}"_fmt, 255), "0xff"},
    });
}

TEST(PresentationForms, HandBuiltTemplatesMatchFormatStrings) {
    const int value = -42;
    // The base is chosen by the argument and the # flag by the piece, so the same value appears
    // three times with a different constructor each time.
    const Argument args[] = {Argument::new_lower_hex(value), Argument::new_upper_binary(value),
                             Argument::new_octal(value)};
    const auto alternate = FormattingOptions{}.with_alternate();
    const Piece pieces[] = {Piece::placeholder(alternate), Piece::literal(" "), Piece::placeholder(alternate),
                            Piece::literal(" "), Piece::placeholder()};
    EXPECT_EQ(testing::render(Arguments::new_(pieces, args)),
              show("{:#x} {:#B} {:o}"_fmt, value, value, value));
    // The check above compares two renderings that could be wrong in the same way, so this one
    // fixes the text itself: 42 is 2a, 101010 and 52.
    EXPECT_EQ(show("{:#x} {:#B} {:o}"_fmt, value, value, value), "-0x2a -0B101010 -52");
}

// The sign is a call of its own, so a failure on it must keep the prefix and digits from being
// sent.
TEST(PresentationForms, FailingSinkStopsAfterTheSign) {
    testing::RecordingSink sink{1};
    EXPECT_FALSE(write(sink, format_args("{:#x}"_fmt, -1)));
    EXPECT_EQ(sink.calls, (Calls{"char:-"}));
}

// The C library's conversions of the magnitude, with the sign put in front by hand.
template <class T>
std::string reference(T value, const char* conversion) {
    const bool negative = value < 0;
    // A negative value is widened to long long, made unsigned and subtracted from zero, so even
    // the lowest long long involves no signed overflow. For -128 the unsigned value is 2^64 - 128
    // and the result is 128.
    const auto magnitude = static_cast<unsigned long long>(
        negative ? 0ull - static_cast<unsigned long long>(static_cast<long long>(value))
                 : static_cast<unsigned long long>(value));
    // Ample for the conversions passed in: the longest is octal, with 22 digits and a prefix.
    char text[80];
    std::snprintf(text, sizeof text, conversion, magnitude);
    return (negative ? "-" : "") + std::string(text);
}

template <class T>
void compare_with_reference(std::mt19937_64& random) {
    // The last entry is -1 for signed types and the highest value for unsigned ones, where it
    // repeats the second.
    std::vector<T> values{std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), T(0), T(1),
                          T(T(0) - T(1))};
    // The cast keeps the low bits of each draw, so narrow types are covered across their full
    // range, negative values included.
    for (int i = 0; i < 2000; ++i)
        values.push_back(static_cast<T>(random()));
    for (const T value : values) {
        // The unary plus in the failure message promotes the char types to int, so they print as
        // numbers and not as raw characters.
        EXPECT_EQ(show("{}"_fmt, value), reference(value, "%llu")) << +value;
        EXPECT_EQ(show("{:x}"_fmt, value), reference(value, "%llx")) << +value;
        if (value != 0) {
            EXPECT_EQ(show("{:#X}"_fmt, value), reference(value, "%#llX")) << +value;
        }
        EXPECT_EQ(show("{:o}"_fmt, value), reference(value, "%llo")) << +value;
        // Zero can stay in this comparison, because "%#llo" also writes a single 0 for it.
        EXPECT_EQ(show("{:#o}"_fmt, value), reference(value, "%#llo")) << +value;
    }
}

// Every integer type against the C library, at its extremes and on random values. (The
// alternate "%#X" writes no prefix for 0, where `#X` writes "0X0"; 0 is left out of that row.)
TEST(PresentationForms, AgreeWithTheCLibrary) {
    constexpr std::uint64_t seed = 20261222;
    // One generator serves all the types in turn, so adding, removing or moving a call below
    // changes the random values of each type after it.
    std::mt19937_64 random{seed};
    SCOPED_TRACE("seed " + std::to_string(seed));
    compare_with_reference<signed char>(random);
    compare_with_reference<unsigned char>(random);
    compare_with_reference<short>(random);
    compare_with_reference<unsigned short>(random);
    compare_with_reference<int>(random);
    compare_with_reference<unsigned>(random);
    compare_with_reference<long>(random);
    compare_with_reference<unsigned long>(random);
    compare_with_reference<long long>(random);
    compare_with_reference<unsigned long long>(random);
}

// Words are aligned as texts, to the left by default, whereas the numbers above are aligned to the
// right. The debug form is the same word without quotes and takes width in the same way.
TEST(Bool, WordsPaddedAsTexts) {
    check({
        {__LINE__, show("{}"_fmt, true), "true"},
        {__LINE__, show("{}"_fmt, false), "false"},
        {__LINE__, show("{:?}"_fmt, true), "true"},
        {__LINE__, show("[{:7}]"_fmt, true), "[true   ]"},
        {__LINE__, show("[{:>7?}]"_fmt, false), "[  false]"},
        {__LINE__, show("[{:*^8}]"_fmt, true), "[**true**]"},
    });
    // The word is sent as one string call, not letter by letter.
    EXPECT_EQ(calls("{}"_fmt, false), (Calls{"false"}));
}

}  // namespace
}  // namespace pexora
