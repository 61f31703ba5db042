// Every option of the format-string syntax over the integer, text-display and composite forms.
// Each expected text follows from the rules of the options alone:
//   - width counts Unicode scalar values; a shorter text is padded with the fill character,
//     left-aligned for texts and right-aligned for numbers unless an alignment is given;
//     centring puts the odd fill character on the right;
//   - precision truncates a text to that many scalar values before padding;
//   - `+` puts "+" before non-negative numbers; `0` puts zeros between the sign (and "0x") and
//     the digits up to the width, unless an alignment asks for the fill;
//   - `x?` / `X?` write the magnitude in hexadecimal after any "-", `#` with them adds "0x";
//   - composite debug forms hand the options to each field, never to names or punctuation;
//     `#` with `?` lays them out one field per line, four spaces deeper per level.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/options/options_fixtures.hpp"
#include "tests/support/every_sink.hpp"
#include "tests/support/typed_every_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using namespace pexora::option_tests;

// The text of the compiled string, after checking that its typed rendering and its bound
// message cannot be told apart by any sink, and that the same string read at run time and the
// same plain literal render it alike.
template <FixedString S, class... Ts>
std::string show(FormatString<S> format, const Ts&... values) {
    // This rendering is the baseline. The two checks below compare against it and the table row
    // compares it with the expected text, so a mistake that all three kinds of string share still
    // fails in check().
    const std::string compiled = testing::render_typed_on_every_sink(format, values...);
    // EXPECT_EQ is used rather than ASSERT_EQ because the fatal macros return without a value and
    // cannot stand in a function that returns a string. After a mismatch the row is still built,
    // and the failure message names the format string and its kind.
    EXPECT_EQ(testing::render_on_every_sink(format_args(runtime(S.view()), values...)), compiled)
        << "run-time string " << S.view();
    // S.chars is handed over bare, without runtime(), so the same characters take the way of a
    // plain quoted literal into format_args.
    EXPECT_EQ(testing::render_on_every_sink(format_args(S.chars, values...)), compiled)
        << "plain literal " << S.view();
    return compiled;
}

// One expectation of a table, filled as an aggregate in the order line, got, expected. The two
// texts have the same type, so swapping them would compile and pass or fail alike, but a failure
// message would name them the wrong way round.
struct Row {
    // The __LINE__ of the row itself. EXPECT_EQ sits inside check(), so the line that the
    // framework reports is the same for each row and does not tell which one failed.
    int line;
    // Rendered by show() while the braced list is being built, so all the renderings of a table,
    // and their comparisons between kinds of string, are over before check() looks at the first
    // row.
    std::string got;
    std::string expected;
};

// Goes on after a mismatch, since EXPECT_EQ records the failure without leaving the loop. One run
// therefore lists all the wrong rows of a table.
void check(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

// The magnitude of a signed minimum does not fit its own type: 2147483648 is one more than
// i32_max. Code that negates such a value before writing its digits would overflow, which is why
// both minimums appear in the decimal and in the hexadecimal tables.
constexpr std::int32_t i32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t i32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t i64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t i64_max = std::numeric_limits<std::int64_t>::max();
// With all bits set, the unsigned maximums would read as -1 if the signedness of the argument were
// lost on the way. The rows expecting 4294967295 and ffffffffffffffff would then fail.
constexpr std::uint32_t u32_max = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t u64_max = std::numeric_limits<std::uint64_t>::max();

std::string repeat(std::string_view piece, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

// A character is the fill when an alignment follows it, even if it means something else elsewhere.
// `{:<<4}` fills with "<", and `{:0>5}` fills with "0" without setting the zero flag: -7 becomes
// "000-7" there, while the flag would give "-0007". Centring -7 in five columns leaves three to
// fill, one on the left and two on the right.
TEST(OptionsTable, IntegerWidthFillAndAlignment) {
    // A width below the length of the number never cuts it: `{:1}` of 42 stays "42". Options
    // belong to the placeholder and not to the argument, so `{0:>3}{0:<3}|` pads the same value
    // both ways. The closing "|" in such rows makes the trailing spaces visible in a failure
    // message.
    check({
        {__LINE__, show("{}"_fmt, 0), "0"},
        {__LINE__, show("{:5}"_fmt, 42), "   42"},
        {__LINE__, show("{:5}"_fmt, -42), "  -42"},
        {__LINE__, show("{:1}"_fmt, 42), "42"},
        {__LINE__, show("{:2}"_fmt, -1), "-1"},
        {__LINE__, show("{:3}"_fmt, -1), " -1"},
        {__LINE__, show("{:<5}"_fmt, 42), "42   "},
        {__LINE__, show("{:<5}"_fmt, -42), "-42  "},
        {__LINE__, show("{:>5}"_fmt, 42), "   42"},
        {__LINE__, show("{:^5}"_fmt, 42), " 42  "},
        {__LINE__, show("{:^6}"_fmt, 42), "  42  "},
        {__LINE__, show("{:^4}"_fmt, -7), " -7 "},
        {__LINE__, show("{:^5}"_fmt, -7), " -7  "},
        {__LINE__, show("{:^1}"_fmt, 7), "7"},
        {__LINE__, show("{:^2}"_fmt, 7), "7 "},
        {__LINE__, show("{:^3}"_fmt, 7), " 7 "},
        {__LINE__, show("{:*<5}"_fmt, 7), "7****"},
        {__LINE__, show("{:*>5}"_fmt, 7), "****7"},
        {__LINE__, show("{:*^5}"_fmt, 7), "**7**"},
        {__LINE__, show("{:*^6}"_fmt, 7), "**7***"},
        {__LINE__, show("{:\u00e9^6}"_fmt, 7), "\u00e9\u00e97\u00e9\u00e9\u00e9"},
        {__LINE__, show("{:\u2192>4}"_fmt, -1), "\u2192\u2192-1"},
        {__LINE__, show("{:\U0001F600<3}"_fmt, 0), "0\U0001F600\U0001F600"},
        {__LINE__, show("{:<<4}"_fmt, 5), "5<<<"},
        {__LINE__, show("{:^^5}"_fmt, 5), "^^5^^"},
        {__LINE__, show("{:>>3}"_fmt, 5), ">>5"},
        {__LINE__, show("{::>3}"_fmt, 5), "::5"},
        {__LINE__, show("{:0>5}"_fmt, 7), "00007"},
        {__LINE__, show("{:0>5}"_fmt, -7), "000-7"},
        {__LINE__, show("{:0<5}"_fmt, -7), "-7000"},
        {__LINE__, show("{:#>5}"_fmt, 7), "####7"},
        {__LINE__, show("{:+>5}"_fmt, 7), "++++7"},
        {__LINE__, show("{:x<4}"_fmt, 7), "7xxx"},
        {__LINE__, show("{:?<4}"_fmt, 7), "7???"},
        {__LINE__, show("{:<}"_fmt, 7), "7"},
        {__LINE__, show("{:^}"_fmt, 5), "5"},
        {__LINE__, show("{:100}"_fmt, 1), std::string(99, ' ') + "1"},
        {__LINE__, show("{:<100}|"_fmt, 1), "1" + std::string(99, ' ') + "|"},
        {__LINE__, show("{:\u00e9^100}"_fmt, 1), repeat("\u00e9", 49) + "1" + repeat("\u00e9", 50)},
        {__LINE__, show("{:\U0001F600>20}"_fmt, -5), repeat("\U0001F600", 18) + "-5"},
        {__LINE__, show("{1:>3}{0:<3}|"_fmt, 1, 2), "  21  |"},
        {__LINE__, show("{0:>3}{0:<3}|"_fmt, 1), "  11  |"},
        {__LINE__, show("{:>4}{}"_fmt, 1, 2), "   12"},
        {__LINE__, show("[{:4}] [{}]"_fmt, -3, -3), "[  -3] [-3]"},
    });
}

// The sign takes part in the width. `{:+05}` of 42 has one column for the sign and two for the
// digits, so two zeros go between them: "+0042". A number that is already wide enough gets none,
// as -12345 under `{:03}` shows.
TEST(OptionsTable, IntegerSignAndZeroPadding) {
    // The first "0" of the width position is the flag and the digits after it are the width.
    // `{:0}` is the flag without a width and pads nothing, `{:00}` is the flag with width 0, and
    // `{:0100}` asks for 100 columns: one sign, 98 zeros and one digit. `{:-}` is accepted and
    // prints the same as no sign option.
    check({
        {__LINE__, show("{:+}"_fmt, 5), "+5"},
        {__LINE__, show("{:+}"_fmt, 0), "+0"},
        {__LINE__, show("{:+}"_fmt, -5), "-5"},
        {__LINE__, show("{:-}"_fmt, 5), "5"},
        {__LINE__, show("{:-}"_fmt, -5), "-5"},
        {__LINE__, show("{:+5}"_fmt, 5), "   +5"},
        {__LINE__, show("{:<+5}"_fmt, 5), "+5   "},
        {__LINE__, show("{:^+5}"_fmt, 5), " +5  "},
        {__LINE__, show("{:*^+6}"_fmt, -5), "**-5**"},
        {__LINE__, show("{:05}"_fmt, 42), "00042"},
        {__LINE__, show("{:05}"_fmt, -42), "-0042"},
        {__LINE__, show("{:+05}"_fmt, 42), "+0042"},
        {__LINE__, show("{:05}"_fmt, 0), "00000"},
        {__LINE__, show("{:01}"_fmt, -5), "-5"},
        {__LINE__, show("{:03}"_fmt, -12345), "-12345"},
        // An explicit alignment overrides `0`: the fill pads instead.
        {__LINE__, show("{:*<06}"_fmt, -3), "-3****"},
        {__LINE__, show("{:<05}"_fmt, -3), "-3   "},
        {__LINE__, show("{:^07}"_fmt, 12), "  12   "},
        {__LINE__, show("{:>08}"_fmt, -1), "      -1"},
        {__LINE__, show("{:\u00e9^06}"_fmt, 9), "\u00e9\u00e99\u00e9\u00e9\u00e9"},
        {__LINE__, show("{:0}"_fmt, 12), "12"},
        {__LINE__, show("{:+0}"_fmt, 12), "+12"},
        {__LINE__, show("{:00}"_fmt, 12), "12"},
        {__LINE__, show("{:02}"_fmt, 123), "123"},
        {__LINE__, show("{:0100}"_fmt, -1), "-" + std::string(98, '0') + "1"},
        {__LINE__, show("{:+0200}"_fmt, 7), "+" + std::string(198, '0') + "7"},
    });
}

// Widths are chosen around the length of the extreme values. The 32-bit minimum is eleven
// characters with its sign, so `{:11}` adds nothing, `{:12}` adds one space and `{:015}` adds four
// zeros after the sign. `{:+}` leaves the "-" of a negative value alone.
TEST(OptionsTable, IntegerExtremesOfEveryWidthAndSignedness) {
    // Small values are written with their type, such as std::int64_t{0} or std::uint32_t{7},
    // because a bare literal would be an int and would test the same argument type again. In
    // `{:-^24}` the "-" is a fill, as "^" follows it: 20 digits leave four columns, two on each
    // side.
    check({
        {__LINE__, show("{}"_fmt, i32_min), "-2147483648"},
        {__LINE__, show("{:12}"_fmt, i32_min), " -2147483648"},
        {__LINE__, show("{:<12}|"_fmt, i32_min), "-2147483648 |"},
        {__LINE__, show("{:015}"_fmt, i32_min), "-00002147483648"},
        {__LINE__, show("{:+}"_fmt, i32_min), "-2147483648"},
        {__LINE__, show("{:11}"_fmt, i32_min), "-2147483648"},
        {__LINE__, show("{:+}"_fmt, i32_max), "+2147483647"},
        {__LINE__, show("{:^13}"_fmt, i32_max), " 2147483647  "},
        {__LINE__, show("{:011}"_fmt, i32_max), "02147483647"},
        {__LINE__, show("{:+012}"_fmt, i32_max), "+02147483647"},
        {__LINE__, show("{}"_fmt, i64_min), "-9223372036854775808"},
        {__LINE__, show("{:25}"_fmt, i64_min), "     -9223372036854775808"},
        {__LINE__, show("{:022}"_fmt, i64_min), "-009223372036854775808"},
        {__LINE__, show("{:^22}"_fmt, i64_min), " -9223372036854775808 "},
        {__LINE__, show("{:+}"_fmt, i64_max), "+9223372036854775807"},
        {__LINE__, show("{:*<21}"_fmt, i64_max), "9223372036854775807**"},
        {__LINE__, show("{:+}"_fmt, std::int64_t{0}), "+0"},
        {__LINE__, show("{:^5}"_fmt, std::int64_t{-1}), " -1  "},
        {__LINE__, show("{:+06}"_fmt, std::int64_t{-300}), "-00300"},
        {__LINE__, show("{}"_fmt, u32_max), "4294967295"},
        {__LINE__, show("{:^12}"_fmt, u32_max), " 4294967295 "},
        {__LINE__, show("{:+}"_fmt, u32_max), "+4294967295"},
        {__LINE__, show("{:+03}"_fmt, std::uint32_t{0}), "+00"},
        {__LINE__, show("{:>3}"_fmt, std::uint32_t{7}), "  7"},
        {__LINE__, show("{:012}"_fmt, u32_max), "004294967295"},
        {__LINE__, show("{}"_fmt, u64_max), "18446744073709551615"},
        {__LINE__, show("{:+}"_fmt, u64_max), "+18446744073709551615"},
        {__LINE__, show("{:022}"_fmt, u64_max), "0018446744073709551615"},
        {__LINE__, show("{:<21}|"_fmt, u64_max), "18446744073709551615 |"},
        {__LINE__, show("{:3}"_fmt, std::uint64_t{0}), "  0"},
        {__LINE__, show("{:-^24}"_fmt, u64_max), "--18446744073709551615--"},
    });
}

// Hexadecimal here is sign and magnitude, not two's complement: -1 is "-1" and -255 is "-ff". With
// `#` and `0` together the order is sign, "0x", zeros, digits. -255 under `{:#08x?}` has five
// fixed characters, so three zeros go in: "-0x000ff".
TEST(OptionsTable, IntegerDebugAndHexadecimal) {
    // The prefix counts in the width, so 255 under `{:#3x?}` is already four wide and is left as
    // "0xff". Zero keeps its prefix and becomes "0x0". Without "x" or "X" the `#` changes nothing
    // for an integer. The last row checks that a base chosen in one placeholder does not carry
    // over to the next.
    check({
        {__LINE__, show("{:?}"_fmt, 42), "42"},
        {__LINE__, show("{:5?}"_fmt, 42), "   42"},
        {__LINE__, show("{:<5?}"_fmt, -42), "-42  "},
        {__LINE__, show("{:+?}"_fmt, 1), "+1"},
        {__LINE__, show("{:05?}"_fmt, -1), "-0001"},
        {__LINE__, show("{:#?}"_fmt, 42), "42"},
        {__LINE__, show("{:x?}"_fmt, 255), "ff"},
        {__LINE__, show("{:X?}"_fmt, 255), "FF"},
        {__LINE__, show("{:x?}"_fmt, 0), "0"},
        {__LINE__, show("{:#x?}"_fmt, 0), "0x0"},
        {__LINE__, show("{:x?}"_fmt, -1), "-1"},
        {__LINE__, show("{:x?}"_fmt, -255), "-ff"},
        {__LINE__, show("{:#x?}"_fmt, 255), "0xff"},
        {__LINE__, show("{:#X?}"_fmt, 255), "0xFF"},
        {__LINE__, show("{:#x?}"_fmt, -255), "-0xff"},
        {__LINE__, show("{:x?}"_fmt, 10), "a"},
        {__LINE__, show("{:X?}"_fmt, 3054), "BEE"},
        {__LINE__, show("{:x?}"_fmt, 305441741), "1234abcd"},
        {__LINE__, show("{:x?}"_fmt, i32_min), "-80000000"},
        {__LINE__, show("{:x?}"_fmt, i32_max), "7fffffff"},
        {__LINE__, show("{:#X?}"_fmt, i32_min), "-0x80000000"},
        {__LINE__, show("{:X?}"_fmt, i64_min), "-8000000000000000"},
        {__LINE__, show("{:x?}"_fmt, i64_max), "7fffffffffffffff"},
        {__LINE__, show("{:x?}"_fmt, u64_max), "ffffffffffffffff"},
        {__LINE__, show("{:#X?}"_fmt, u64_max), "0xFFFFFFFFFFFFFFFF"},
        {__LINE__, show("{:#X?}"_fmt, u32_max), "0xFFFFFFFF"},
        {__LINE__, show("{:x?}"_fmt, std::uint32_t{16}), "10"},
        {__LINE__, show("{:6x?}"_fmt, 255), "    ff"},
        {__LINE__, show("{:<6x?}"_fmt, 255), "ff    "},
        {__LINE__, show("{:^6x?}"_fmt, 255), "  ff  "},
        {__LINE__, show("{:#08x?}"_fmt, 255), "0x0000ff"},
        {__LINE__, show("{:#08x?}"_fmt, -255), "-0x000ff"},
        {__LINE__, show("{:08x?}"_fmt, -255), "-00000ff"},
        {__LINE__, show("{:+#x?}"_fmt, 255), "+0xff"},
        {__LINE__, show("{:+#010X?}"_fmt, 3054), "+0x0000BEE"},
        {__LINE__, show("{:*^#10x?}"_fmt, 255), "***0xff***"},
        {__LINE__, show("{:#4x?}"_fmt, 255), "0xff"},
        {__LINE__, show("{:#3x?}"_fmt, 255), "0xff"},
        {__LINE__, show("{:#7x?}"_fmt, -255), "  -0xff"},
        {__LINE__, show("{:_<#7X?}"_fmt, 171), "0xAB___"},
        {__LINE__, show("{:#020x?}"_fmt, u64_max), "0x00ffffffffffffffff"},
        {__LINE__, show("{:03x?}"_fmt, 0), "000"},
        {__LINE__, show("{:+x?}"_fmt, 0), "+0"},
        {__LINE__, show("{:x?} {:?} {:X?}"_fmt, 26, 26, 26), "1a 26 1A"},
    });
}

// Truncation comes first, and the padding is worked out from what is left. `{:-^7.1}` cuts "xyz"
// to "x" and then has six columns to fill, three on each side. `{:^3.0}` cuts everything and still
// yields three spaces.
TEST(OptionsTable, TextDisplay) {
    // A named std::string lets some rows pass that type besides std::string_view and quoted
    // literals. It lives until check() returns, longer than the renderings that read it.
    const std::string owned = "ab";
    check({
        {__LINE__, show("{}"_fmt, std::string_view{"abc"}), "abc"},
        {__LINE__, show("{:8}"_fmt, std::string_view{"abc"}), "abc     "},
        {__LINE__, show("{:<8}"_fmt, std::string_view{"abc"}), "abc     "},
        {__LINE__, show("{:>8}"_fmt, std::string_view{"abc"}), "     abc"},
        {__LINE__, show("{:^8}"_fmt, std::string_view{"abc"}), "  abc   "},
        {__LINE__, show("{:^7}"_fmt, std::string_view{"abc"}), "  abc  "},
        {__LINE__, show("{:^4}"_fmt, std::string_view{"abc"}), "abc "},
        {__LINE__, show("{:*^8}"_fmt, std::string_view{"abc"}), "**abc***"},
        {__LINE__, show("{:3}"_fmt, std::string_view{"abc"}), "abc"},
        {__LINE__, show("{:2}"_fmt, std::string_view{"abcdef"}), "abcdef"},
        {__LINE__, show("{:.2}"_fmt, std::string_view{"abc"}), "ab"},
        {__LINE__, show("{:.0}"_fmt, std::string_view{"abc"}), ""},
        {__LINE__, show("{:.5}"_fmt, std::string_view{"abc"}), "abc"},
        {__LINE__, show("{:.3}"_fmt, std::string_view{"abc"}), "abc"},
        {__LINE__, show("{:6.2}"_fmt, std::string_view{"abc"}), "ab    "},
        {__LINE__, show("{:>6.2}"_fmt, std::string_view{"abc"}), "    ab"},
        {__LINE__, show("{:-^7.1}"_fmt, std::string_view{"xyz"}), "---x---"},
        {__LINE__, show("{:^3.0}"_fmt, std::string_view{"abc"}), "   "},
        {__LINE__, show("{:5}"_fmt, std::string_view{"h\u00e9\u00e9"}), "h\u00e9\u00e9  "},
        {__LINE__, show("{:.2}"_fmt, std::string_view{"h\u00e9\u00e9"}), "h\u00e9"},
        {__LINE__, show("{:>4}"_fmt, std::string_view{"\U0001F600\U0001F600"}), "  \U0001F600\U0001F600"},
        {__LINE__, show("{:\u00e9<4}"_fmt, std::string_view{"ab"}), "ab\u00e9\u00e9"},
        {__LINE__, show("{:\U0001F600^5}"_fmt, std::string_view{"ab"}), "\U0001F600ab\U0001F600\U0001F600"},
        {__LINE__, show("{:\u2192<3}"_fmt, std::string_view{"\u2192"}), "\u2192\u2192\u2192"},
        {__LINE__, show("{:3}"_fmt, std::string_view{""}), "   "},
        {__LINE__, show("{:.1}"_fmt, std::string_view{""}), ""},
        {__LINE__, show("{:4}|"_fmt, std::string_view{"e\u0301"}), "e\u0301  |"},
        {__LINE__, show("{:>3}"_fmt, std::string_view{"\u00e9"}), "  \u00e9"},
        {__LINE__, show("{:.1}"_fmt, std::string_view{"\U0001F600x"}), "\U0001F600"},
        {__LINE__, show("{:.3}"_fmt, std::string_view{"a\u00e9\U0001F600b"}), "a\u00e9\U0001F600"},
        {__LINE__, show("{:<}"_fmt, std::string_view{"ab"}), "ab"},
        {__LINE__, show("{:20}|"_fmt, std::string_view{"x"}), "x" + std::string(19, ' ') + "|"},
        {__LINE__, show("{:>5}"_fmt, owned), "   ab"},
        {__LINE__, show("{:.1}"_fmt, owned), "a"},
        {__LINE__, show("{:>5}"_fmt, "ab"), "   ab"},
        {__LINE__, show("{:^6.3}"_fmt, "abcdef"), " abc  "},
        {__LINE__, show("{:>3}{:<3}|"_fmt, "a", "b"), "  ab  |"},
        {__LINE__, show("{0:*>4}{0:.1}"_fmt, "ab"), "**aba"},
    });
}

// Each integer is padded on its own. With `{:>4?}` the fields 0 and 14 become "   0" and "  14",
// while the name, the brackets and the ", " between them stay as they are.
TEST(OptionsTable, CompositesHandOptionsToEachField) {
    const MinMax zero_fourteen{0, 14};
    // One negative and one positive field show that the sign is handled per field: `{:03?}` gives
    // "-01" and "002", both three wide.
    const MinMax minus_one_two{-1, 2};
    const Point point{3, -7};
    // Two levels deep, so the options have to pass through each Point before they reach an
    // integer. `{:3?}` pads the four numbers and leaves "from", "to" and "Point" alone.
    const Line line{{1, 2}, {3, 4}};
    // An unnamed tuple of one field ends with a comma, "(5,)", while a named one such as
    // "Structure(7)" does not. The debug form of a text field puts it in quotes, as the Tagged row
    // shows.
    check({
        {__LINE__, show("{:?}"_fmt, zero_fourteen), "MinMax(0, 14)"},
        {__LINE__, show("{:>4?}"_fmt, zero_fourteen), "MinMax(   0,   14)"},
        {__LINE__, show("{:<3?}"_fmt, minus_one_two), "MinMax(-1 , 2  )"},
        {__LINE__, show("{:^5?}"_fmt, minus_one_two), "MinMax( -1  ,   2  )"},
        {__LINE__, show("{:+?}"_fmt, zero_fourteen), "MinMax(+0, +14)"},
        {__LINE__, show("{:03?}"_fmt, minus_one_two), "MinMax(-01, 002)"},
        {__LINE__, show("{:x?}"_fmt, MinMax{255, -16}), "MinMax(ff, -10)"},
        {__LINE__, show("{:X?}"_fmt, MinMax{i64_min, i64_max}),
         "MinMax(-8000000000000000, 7FFFFFFFFFFFFFFF)"},
        {__LINE__, show("{:#>4?}"_fmt, zero_fourteen), "MinMax(###0, ##14)"},
        {__LINE__, show("{:*^5?}"_fmt, Structure{7}), "Structure(**7**)"},
        {__LINE__, show("{:?}"_fmt, Deep{{7}}), "Deep(Structure(7))"},
        {__LINE__, show("{:>3?}"_fmt, Deep{{7}}), "Deep(Structure(  7))"},
        {__LINE__, show("{:?}"_fmt, point), "Point { x: 3, y: -7 }"},
        {__LINE__, show("{:+?}"_fmt, point), "Point { x: +3, y: -7 }"},
        {__LINE__, show("{:4?}"_fmt, point), "Point { x:    3, y:   -7 }"},
        {__LINE__, show("{:04?}"_fmt, point), "Point { x: 0003, y: -007 }"},
        {__LINE__, show("{:x?}"_fmt, Point{255, -255}), "Point { x: ff, y: -ff }"},
        {__LINE__, show("{:?}"_fmt, Single{5}), "(5,)"},
        {__LINE__, show("{:3?}"_fmt, Single{5}), "(  5,)"},
        {__LINE__, show("{:?}"_fmt, Duo{5, 6}), "(5, 6)"},
        {__LINE__, show("{:?}"_fmt, Wrap{{5}}), "Wrap((5,))"},
        {__LINE__, show("{:?}"_fmt, line), "Line { from: Point { x: 1, y: 2 }, to: Point { x: 3, y: 4 } }"},
        {__LINE__, show("{:3?}"_fmt, line),
         "Line { from: Point { x:   1, y:   2 }, to: Point { x:   3, y:   4 } }"},
        {__LINE__, show("{:?}"_fmt, Holder{{1, 2}}), "Holder { range: MinMax(1, 2) }"},
        {__LINE__, show("{:?}"_fmt, Tagged{"ab"}), "Tagged { name: \"ab\" }"},
        // A program type's display form renders its own nested message and ignores the options.
        {__LINE__, show("{:>20}"_fmt, zero_fourteen), "(0, 14)"},
        {__LINE__, show("{:+}|{}"_fmt, zero_fourteen, zero_fourteen), "(0, 14)|(0, 14)"},
    });
}

// In this layout the last field also ends with a comma, and a closing bracket returns to the
// indentation of the line that opened it. In the Line row the inner Point therefore closes four
// spaces in, and the outer bracket at the margin.
TEST(OptionsTable, PrettyLayout) {
    const MinMax zero_fourteen{0, 14};
    const Point point{3, -7};
    // Indentation comes before the padding and is not part of the width. `{:^#9?}` of Structure{7}
    // writes four spaces of indentation, then 7 centred in nine columns, then the comma, so eight
    // spaces stand before the digit and four after it. With "x", `#` both spreads the fields over
    // lines and adds "0x" to each number. A line break inside a text is escaped, so it cannot
    // disturb the layout.
    check({
        {__LINE__, show("{:#?}"_fmt, zero_fourteen), "MinMax(\n    0,\n    14,\n)"},
        {__LINE__, show("{:#?}"_fmt, Deep{{7}}), "Deep(\n    Structure(\n        7,\n    ),\n)"},
        {__LINE__, show("{:#?}"_fmt, Deeper{{{7}}}),
         "Deeper(\n    Deep(\n        Structure(\n            7,\n        ),\n    ),\n)"},
        {__LINE__, show("{:#?}"_fmt, point), "Point {\n    x: 3,\n    y: -7,\n}"},
        {__LINE__, show("{:#?}"_fmt, Single{5}), "(\n    5,\n)"},
        {__LINE__, show("{:#?}"_fmt, Duo{5, 6}), "(\n    5,\n    6,\n)"},
        {__LINE__, show("{:#?}"_fmt, Wrap{{5}}), "Wrap(\n    (\n        5,\n    ),\n)"},
        {__LINE__, show("{:#?}"_fmt, Line{{1, 2}, {3, 4}}),
         "Line {\n    from: Point {\n        x: 1,\n        y: 2,\n    },\n    to: Point {\n        x: 3,\n"
         "        y: 4,\n    },\n}"},
        {__LINE__, show("{:#?}"_fmt, Holder{{1, 2}}),
         "Holder {\n    range: MinMax(\n        1,\n        2,\n    ),\n}"},
        {__LINE__, show("{:#x?}"_fmt, MinMax{255, 16}), "MinMax(\n    0xff,\n    0x10,\n)"},
        {__LINE__, show("{:#X?}"_fmt, Point{255, -1}), "Point {\n    x: 0xFF,\n    y: -0x1,\n}"},
        {__LINE__, show("{:>#4?}"_fmt, zero_fourteen), "MinMax(\n       0,\n      14,\n)"},
        {__LINE__, show("{:^#9?}"_fmt, Structure{7}), "Structure(\n        7    ,\n)"},
        {__LINE__, show("{:+#?}"_fmt, point), "Point {\n    x: +3,\n    y: -7,\n}"},
        {__LINE__, show("{:#05?}"_fmt, Structure{-7}), "Structure(\n    -0007,\n)"},
        {__LINE__, show("{:#?}"_fmt, Tagged{"a\nb"}), "Tagged {\n    name: \"a\\nb\",\n}"},
        {__LINE__, show("{:#?} {:?}"_fmt, Structure{7}, Structure{7}), "Structure(\n    7,\n) Structure(7)"},
        {__LINE__, show("a {:#?} b\n"_fmt, Structure{7}), "a Structure(\n    7,\n) b\n"},
        {__LINE__, show("{:#?}"_fmt, 7), "7"},
    });
}

}  // namespace
}  // namespace pexora
