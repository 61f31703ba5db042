/*
 * Checks how the text after a placeholder's colon is split into a form, a set of options and, from
 * a percent sign on, the conversions. One table of specs is read twice, first while compiling and
 * then at run time, and compared with options chained by hand from `none`. Malformed specs are
 * then matched with the error `parse_spec` returns for them. The last tests look at whole
 * templates, where the compiled pieces hold the options and the placeholder specs hold the
 * argument index and the form.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "pexora/fmt/fmt.hpp"

namespace pexora {
namespace {

using detail::Form;
using detail::FormatStringError;
using detail::parse_spec;

// The default options, where every expected chain starts. Each `with_` call gives a new value, so
// a row states just what its spec changes.
constexpr FormattingOptions none{};

// Each spec read while compiling lands in exactly the options the builders make by hand.
struct SpecCase {
    std::string_view spec;
    Form form;
    FormattingOptions options;
};

// A first character is a fill only when an alignment sign follows it. So `<<` is fill `<` aligned
// left, `0>5` has fill `0` and no zero padding, and `x<5X` has fill `x` with the form `X`. The
// fill is one code point, not one byte. Elsewhere a leading `0` is the flag and later digits are
// the width: `007` gives width 7 and `00` gives width 0. In ` < 4d` the first space is the fill,
// equal to the default one, and the second is the sign option.
constexpr SpecCase spec_cases[] = {
    {"", Form::display, none},
    {"?", Form::debug, none},
    {"x?", Form::debug, none.with_debug_lower_hex()},
    {"X?", Form::debug, none.with_debug_upper_hex()},
    {"<", Form::display, none.with_align(Alignment::left)},
    {">8", Form::display, none.with_align(Alignment::right).with_width(8)},
    {"^8?", Form::debug, none.with_align(Alignment::center).with_width(8)},
    {"*<3", Form::display, none.with_fill(U'*').with_align(Alignment::left).with_width(3)},
    {"\u00e9^3", Form::display, none.with_fill(U'\u00e9').with_align(Alignment::center).with_width(3)},
    {"\u2192>1", Form::display, none.with_fill(U'\u2192').with_align(Alignment::right).with_width(1)},
    {"\U0001F600<2", Form::display, none.with_fill(U'\U0001F600').with_align(Alignment::left).with_width(2)},
    {"<<", Form::display, none.with_fill(U'<').with_align(Alignment::left)},
    {"0>5", Form::display, none.with_fill(U'0').with_align(Alignment::right).with_width(5)},
    {"#>5", Form::display, none.with_fill(U'#').with_align(Alignment::right).with_width(5)},
    {">#5?", Form::debug, none.with_align(Alignment::right).with_alternate().with_width(5)},
    {"+", Form::display, none.with_sign_plus()},
    {"-", Form::display, none},
    {"#?", Form::debug, none.with_alternate()},
    {"0", Form::display, none.with_sign_aware_zero_pad()},
    {"05", Form::display, none.with_sign_aware_zero_pad().with_width(5)},
    {"007", Form::display, none.with_sign_aware_zero_pad().with_width(7)},
    {"00", Form::display, none.with_sign_aware_zero_pad().with_width(0)},
    {".0", Form::display, none.with_precision(0)},
    {"8.3", Form::display, none.with_width(8).with_precision(3)},
    {"65535.65535?", Form::debug, none.with_width(65535).with_precision(65535)},
    {"x", Form::lower_hex, none},
    {"X", Form::upper_hex, none},
    {"o", Form::octal, none},
    {"b", Form::binary, none},
    {"B", Form::upper_binary, none},
    {"c", Form::character, none},
    {"p", Form::pointer, none},
    {"e", Form::exponent, none},
    {"E", Form::upper_exponent, none},
    {"d", Form::decimal, none},
    {"s", Form::text, none},
    {"f", Form::fixed, none},
    {"F", Form::upper_fixed, none},
    {"g", Form::general, none},
    {"G", Form::upper_general, none},
    {"a", Form::hex_float, none},
    {"A", Form::upper_hex_float, none},
    {" ", Form::display, none.with_sign_space()},
    {" 08.3f", Form::fixed,
     none.with_sign_space().with_sign_aware_zero_pad().with_width(8).with_precision(3)},
    {" >4", Form::display, none.with_align(Alignment::right).with_width(4)},
    {" < 4d", Form::decimal, none.with_align(Alignment::left).with_sign_space().with_width(4)},
    {"*^+#10.3g", Form::general,
     none.with_fill(U'*')
         .with_align(Alignment::center)
         .with_sign_plus()
         .with_alternate()
         .with_width(10)
         .with_precision(3)},
    {"#010x", Form::lower_hex, none.with_alternate().with_sign_aware_zero_pad().with_width(10)},
    {"x<5X", Form::upper_hex, none.with_fill(U'x').with_align(Alignment::left).with_width(5)},
    {":^6", Form::display, none.with_fill(U':').with_align(Alignment::center).with_width(6)},
    {"+#b", Form::binary, none.with_sign_plus().with_alternate()},
    {"^3c", Form::character, none.with_align(Alignment::center).with_width(3)},
    {"*^+#012.4X?", Form::debug,
     none.with_fill(U'*')
         .with_align(Alignment::center)
         .with_sign_plus()
         .with_alternate()
         .with_sign_aware_zero_pad()
         .with_width(12)
         .with_precision(4)
         .with_debug_upper_hex()},
};

// Stops at the first row that differs. It says only that some row is wrong, and leaves
// `conversions` out because no spec in the table has a percent sign.
constexpr bool every_spec_reads_as_built() {
    for (const SpecCase& c : spec_cases) {
        const auto parsed = parse_spec(c.spec);
        // The error is compared first, so form and options count only for a spec that was read
        // without one.
        if (parsed.error != FormatStringError::none || parsed.form != c.form ||
            !(parsed.options == c.options)) {
            return false;
        }
    }
    return true;
}
static_assert(every_spec_reads_as_built());

TEST(FormatSpec, EachSpecReadsAsTheBuilderMakesIt) {
    // Also at run time, so that a failure names the options read.
    for (const SpecCase& c : spec_cases) {
        const auto parsed = parse_spec(c.spec);
        EXPECT_EQ(parsed.error, FormatStringError::none) << c.spec;
        EXPECT_EQ(parsed.form, c.form) << c.spec;
        EXPECT_EQ(parsed.options, c.options) << c.spec;
    }
}

// Only the error is compared, so nothing is promised about the form or options of a refused spec.
// The parts have a fixed order, which is why `0#` and `?x` fail. In `  >4` no alignment sign
// follows the first space, so it is read as the sign option and the second space is the unknown
// type. 65535 is the largest count accepted, making 65536 the first one refused, and 99999999999
// would not fit 32 bits either, so a count must not wrap back into range while it is read.
TEST(FormatSpec, MistakesAreNamed) {
    const struct {
        std::string_view spec;
        FormatStringError error;
    } cases[] = {
        {"k", FormatStringError::unknown_type},
        {"dd", FormatStringError::unknown_type},
        {"fe", FormatStringError::unknown_type},
        {"+ ", FormatStringError::unknown_type},
        {" +", FormatStringError::unknown_type},
        {"  >4", FormatStringError::unknown_type},
        {"L", FormatStringError::locale_specific},
        {"Ld", FormatStringError::locale_specific},
        {".2Lf", FormatStringError::locale_specific},
        {">8L", FormatStringError::locale_specific},
        {"xx", FormatStringError::unknown_type},
        {"x?x", FormatStringError::unknown_type},
        {"c?", FormatStringError::unknown_type},
        {"pe", FormatStringError::unknown_type},
        {"?x", FormatStringError::unknown_type},
        {"5x?3", FormatStringError::unknown_type},
        {"+-", FormatStringError::unknown_type},
        {"0#", FormatStringError::unknown_type},
        {"*5", FormatStringError::fill_without_alignment},
        {"*?", FormatStringError::fill_without_alignment},
        {"\u00e9+8", FormatStringError::fill_without_alignment},
        {"65536", FormatStringError::count_too_large},
        {"99999999999", FormatStringError::count_too_large},
        {".65536", FormatStringError::count_too_large},
        {".", FormatStringError::missing_precision},
        {"8.?", FormatStringError::missing_precision},
        {"\xff<5", FormatStringError::fill_not_utf8},
        {"\xc0\xaf<5", FormatStringError::fill_not_utf8},      // overlong '/'
        {"\xed\xa0\x80<5", FormatStringError::fill_not_utf8},  // a surrogate
        {"\xe2\x86<5", FormatStringError::fill_not_utf8},      // cut short
        // Options for the elements of a range, as C++23 writes it after a second colon.
        {":02x", FormatStringError::options_for_range_elements},
        {":", FormatStringError::options_for_range_elements},
        {"n:?", FormatStringError::options_for_range_elements},
        {"n:", FormatStringError::options_for_range_elements},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_spec(c.spec).error, c.error) << c.spec;
}

// The first percent sign that is not a fill ends the options, and everything after it is kept as
// written, including spaces, `<` and `>`. In `%<9%T` the first percent sign is followed by an
// alignment and so is the fill; the conversions begin at the second.
TEST(FormatSpec, ConversionsRunFromTheFirstPercentToTheEnd) {
    const struct {
        std::string_view spec;
        FormattingOptions options;
        std::string_view conversions;
    } cases[] = {
        {"%Y-%m-%d", none, "%Y-%m-%d"},
        {">12%F", none.with_align(Alignment::right).with_width(12), "%F"},
        {"%<9%T", none.with_fill(U'%').with_align(Alignment::left).with_width(9), "%T"},
        {".3%Q %q", none.with_precision(3), "%Q %q"},
        {"%H:%M <x> %%", none, "%H:%M <x> %%"},
        {"%%", none, "%%"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_spec(c.spec);
        EXPECT_EQ(parsed.error, FormatStringError::none) << c.spec;
        // The percent sign alone selects this form, as these specs have no type letter.
        EXPECT_EQ(parsed.form, Form::chrono) << c.spec;
        EXPECT_EQ(parsed.options, c.options) << c.spec;
        EXPECT_EQ(parsed.conversions, c.conversions) << c.spec;
    }
    // A percent sign needs a character after it. `%%%` reads as one complete `%%` and then a lone
    // sign at the end, while `%%` by itself is accepted above.
    for (const std::string_view spec : {"%", "%Y%", ">5%F %%%"})
        EXPECT_EQ(parse_spec(spec).error, FormatStringError::incomplete_conversion) << spec;
    // A brace is refused wherever it stands after the first percent sign, even behind a complete
    // `%%`, so conversions cannot take a count from an argument as widths can.
    for (const std::string_view spec : {"%H{}", "%{", "%%}", ">5%F {0}"})
        EXPECT_EQ(parse_spec(spec).error, FormatStringError::brace_in_conversions) << spec;
    // A compiled placeholder carries its conversions to the formatter, a literal piece its text.
    constexpr auto& pieces = detail::template_pieces<FixedString{"at {:>9%H:%M} {}"}>;
    // The four pieces are `at `, the first placeholder, the single space and the second
    // placeholder. The last has no spec, so its text is empty.
    static_assert(pieces.size() == 4);
    static_assert(pieces[1].text() == "%H:%M" && pieces[3].text().empty());
}

TEST(FormatSpec, PlaceholderPositionAndSpecTogether) {
    // No literal text stands between the placeholders, so there are three pieces and no empty
    // ones. In the third, the first colon opens the spec and the second is its fill.
    constexpr auto& pieces = detail::template_pieces<FixedString{"{1:>4}{0:#x?}{::^3}"}>;
    static_assert(pieces.size() == 3);
    static_assert(pieces[0].options() == none.with_align(Alignment::right).with_width(4));
    static_assert(pieces[1].options() == none.with_alternate().with_debug_lower_hex());
    static_assert(pieces[2].options() == none.with_fill(U':').with_align(Alignment::center).with_width(3));
    constexpr auto& specs = detail::placeholder_specs<FixedString{"{1:>4}{0:#x?}{::^3}"}>;
    // The third placeholder states no position and takes the argument after the last stated one:
    // after 0 comes 1, which the first placeholder already uses.
    static_assert(specs[0].argument == 1 && specs[1].argument == 0 && specs[2].argument == 1);
    static_assert(specs[1].form == Form::debug && specs[2].form == Form::display);
    SUCCEED();
}

TEST(FormatSpec, BraceFillIsRefusedByName) {
    // The inner brace is followed by an alignment sign, so it is taken for a fill and gets an
    // error of its own.
    static_assert(detail::format_shape<FixedString{"{:{<5}"}>.error == FormatStringError::fill_is_brace);
    // Here no alignment sign follows the inner brace, so it is not read as a fill, and the mistake
    // is reported as an unmatched brace.
    static_assert(detail::format_shape<FixedString{"{:x{}"}>.error ==
                  FormatStringError::unmatched_open_brace);
    SUCCEED();
}

}  // namespace
}  // namespace pexora
