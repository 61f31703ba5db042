// The number layout shared by the integer and floating-point forms, through `pad_number`
// directly, and its sink calls through the integer forms.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;
using Calls = std::vector<std::string>;

constexpr FormattingOptions none{};

// A body of two parts, as a floating-point form writes one: "12" and ".5".
std::string padded_number(const FormattingOptions& options, std::string_view sign, NumberClass number_class,
                          std::string_view prefix = "") {
    RecordingSink sink;
    Formatter f{sink, options};
    // The 4 is the width of the body below, "12" and ".5" together. The body comes as a callback
    // that writes straight to the formatter, so the padding in front of it depends on this number,
    // and the two must be changed together.
    const NumberText number{sign, prefix, 4, number_class};
    // The second part is written only if the first succeeded, and either failure becomes the
    // result of the body.
    const Result r = pad_number(
        f, number, [&] { return f.write_str("12") && f.write_str(".5") ? success : FormatError{}; });
    // A failure is turned into text that no row expects, so it shows up as a plain mismatch.
    return r ? sink.text() : "<FormatError>";
}

// The order is fill, sign, prefix, zeros, body, fill. With `0`, width 9, "-" and "0x", seven
// columns are taken, so two zeros go between prefix and body: "-0x0012.5". Without an alignment a
// number goes to the right. Centring three spare columns puts one before and two after.
TEST(PadNumber, LayoutOfSignPrefixZerosAndFill) {
    const auto finite = NumberClass::finite;
    const auto infinite = NumberClass::infinite;
    const auto nan = NumberClass::not_a_number;
    struct Case {
        int line;
        FormattingOptions options;
        // The number's own sign, "-" or empty. The options add "+" or a space only where this is
        // empty, and "+" wins when both are asked for.
        std::string_view sign;
        // The body is "12.5" in every row, so the class alone makes the difference. Zeros go only
        // before a finite number: the infinite row with `0` and width 8 is padded with spaces, "
        // -12.5".
        NumberClass number_class;
        std::string_view prefix;
        std::string_view expected;
    } cases[] = {
        {__LINE__, none, "", finite, "", "12.5"},
        {__LINE__, none, "-", finite, "", "-12.5"},
        {__LINE__, none.with_width(7), "-", finite, "", "  -12.5"},
        {__LINE__, none.with_width(7).with_align(Alignment::left), "-", finite, "", "-12.5  "},
        {__LINE__, none.with_width(8).with_align(Alignment::center), "", finite, "", "  12.5  "},
        {__LINE__, none.with_width(7).with_align(Alignment::center), "", finite, "", " 12.5  "},
        {__LINE__, none.with_width(3), "-", finite, "", "-12.5"},
        {__LINE__, none.with_sign_plus(), "", finite, "", "+12.5"},
        {__LINE__, none.with_sign_plus(), "-", finite, "", "-12.5"},
        {__LINE__, none.with_sign_plus(), "", infinite, "", "+12.5"},
        {__LINE__, none.with_sign_plus(), "", nan, "", "+12.5"},
        {__LINE__, none.with_sign_plus().with_width(6), "", nan, "", " +12.5"},
        {__LINE__, none.with_sign_space(), "", finite, "", " 12.5"},
        {__LINE__, none.with_sign_space(), "-", finite, "", "-12.5"},
        {__LINE__, none.with_sign_space(), "", nan, "", " 12.5"},
        {__LINE__, none.with_sign_space().with_sign_plus(), "", finite, "", "+12.5"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8).with_sign_space(), "", finite, "",
         " 00012.5"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8), "-", finite, "", "-00012.5"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8).with_sign_plus(), "", finite, "",
         "+00012.5"},
        // An alignment overrides `0`.
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8).with_fill(U'*').with_align(Alignment::left),
         "", finite, "", "12.5****"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8).with_align(Alignment::right), "-", finite,
         "0x", " -0x12.5"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8), "-", infinite, "", "   -12.5"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(8).with_fill(U'*').with_align(Alignment::left),
         "", nan, "", "12.5****"},
        {__LINE__, none.with_sign_aware_zero_pad(), "-", finite, "", "-12.5"},
        {__LINE__, none.with_sign_aware_zero_pad().with_width(9), "-", finite, "0x", "-0x0012.5"},
        {__LINE__, none.with_width(9).with_fill(U'\u00b7'), "-", finite, "0x", "\u00b7\u00b7-0x12.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(padded_number(c.options, c.sign, c.number_class, c.prefix), c.expected)
            << "line " << c.line;
    }
}

// `fail_at` names the call that fails, counted from 1, with 0 for none. `failed` may be null, and
// the result of the form is then ignored.
template <class T>
Calls debug_calls(T value, const FormattingOptions& options, std::size_t fail_at = 0,
                  bool* failed = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink, options};
    const Result r = Debug<T>::fmt(value, f);
    if (failed) *failed = r.is_error();
    return sink.calls;
}

// Without a width or a sign option the number takes the plain path, and the alternate prefix alone
// does not change that. On the other path even the sign is a text write, recorded as "-" and not
// as "char:-".
TEST(PadNumber, SinkCallsOfLaidOutIntegers) {
    struct Case {
        int line;
        int value;
        FormattingOptions options;
        // Long padding is sent in chunks. Width 40 with one digit needs 39 fills, sent as 16, 16
        // and 7; width 150 needs 149 zeros, sent as 64, 64 and 21. A change of chunk size changes
        // these rows but not the text.
        Calls expected;
    } cases[] = {
        // Plain: a sign by `write_char`, everything else in one `write_str`.
        {__LINE__, -42, none, {"char:-", "42"}},
        {__LINE__, -255, none.with_debug_lower_hex().with_alternate(), {"char:-", "0xff"}},
        // Laid out: each piece in a call of its own, and no call for an absent piece.
        {__LINE__, -42, none.with_width(6), {"   ", "-", "42"}},
        {__LINE__, 42, none.with_width(2), {"42"}},
        {__LINE__, 42, none.with_sign_plus(), {"+", "42"}},
        {__LINE__, -42, none.with_width(6).with_sign_aware_zero_pad(), {"-", "000", "42"}},
        {__LINE__,
         7,
         none.with_width(5).with_fill(U'\u00e9').with_align(Alignment::center),
         {"\u00e9\u00e9", "7", "\u00e9\u00e9"}},
        {__LINE__,
         255,
         none.with_width(8).with_debug_upper_hex().with_alternate().with_sign_aware_zero_pad(),
         {"0x", "0000", "FF"}},
        {__LINE__,
         1,
         none.with_width(40).with_fill(U'-').with_align(Alignment::left),
         {"1", std::string(16, '-'), std::string(16, '-'), std::string(7, '-')}},
        {__LINE__,
         1,
         none.with_width(150).with_sign_aware_zero_pad(),
         {std::string(64, '0'), std::string(64, '0'), std::string(21, '0'), "1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(debug_calls(c.value, c.options), c.expected) << "line " << c.line;
}

TEST(PadNumber, FailsCleanlyOnEveryCall) {
    // The layouts put failures in different places: fill on both sides of the number, zeros in
    // more than one chunk (90 columns less "-3054" leaves 85), and a prefix followed by zeros.
    const FormattingOptions layouts[] = {
        none.with_width(30).with_align(Alignment::center).with_fill(U'\u2192'),
        none.with_width(90).with_sign_aware_zero_pad().with_sign_plus(),
        none.with_width(12).with_debug_lower_hex().with_alternate().with_sign_aware_zero_pad(),
    };
    for (const FormattingOptions& options : layouts) {
        // A run without failure gives the full list of calls, which every failing run is measured
        // against.
        const Calls all = debug_calls(-3054, options);
        // Starts at 1 because 0 would make no call fail. The last round fails the final call,
        // where nothing is left to write but the error must still be returned.
        for (std::size_t k = 1; k <= all.size(); ++k) {
            bool failed = false;
            const Calls calls = debug_calls(-3054, options, k, &failed);
            EXPECT_TRUE(failed) << k;
            // Exactly the first `k` calls are expected, the failing one included, so a form that
            // kept writing after an error would be caught.
            EXPECT_EQ(calls, Calls(all.begin(), all.begin() + std::ptrdiff_t(k))) << k;
        }
    }
}

}  // namespace
}  // namespace pexora
