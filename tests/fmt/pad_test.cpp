#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;

std::string padded(std::string_view text, FormattingOptions options) {
    RecordingSink sink;
    Formatter f{sink, options};
    if (!f.pad(text)) return "<FormatError>";
    return sink.text();
}

TEST(Pad, DefaultIsOneWriteOfTheWholeText) {
    RecordingSink sink;
    Formatter f{sink};
    ASSERT_TRUE(f.pad("stdout"));
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"stdout"}));
}

TEST(Pad, WidthPrecisionFillAlignment) {
    const FormattingOptions none{};
    // Width is a minimum and precision a maximum, both counted in characters: precision 2 keeps
    // three bytes of the accented text, and width 4 then adds two spaces. Centring puts the odd
    // fill on the right, so 3 spare columns split into 1 and 2.
    struct Case {
        int line;
        std::string_view text;
        FormattingOptions options;
        std::string expected;
    } cases[] = {
        {__LINE__, "ab", none.with_width(5), "ab   "},
        {__LINE__, "ab", none.with_width(5).with_align(Alignment::right), "   ab"},
        {__LINE__, "ab", none.with_width(5).with_align(Alignment::center), " ab  "},
        {__LINE__, "ab", none.with_width(5).with_fill(U'\u00b7').with_align(Alignment::center),
         "\u00b7ab\u00b7\u00b7"},
        {__LINE__, "abcdef", none.with_width(3), "abcdef"},
        {__LINE__, "abcdef", none.with_precision(3), "abc"},
        {__LINE__, "\u00e9t\u00e9", none.with_precision(2).with_width(4), "\u00e9t  "},
        {__LINE__, "\U0001F600", none.with_width(3).with_align(Alignment::right), "  \U0001F600"},
        {__LINE__, "x", none.with_width(40).with_fill(U'-'), "x" + std::string(39, '-')},
        {__LINE__, "", none.with_precision(0), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(padded(c.text, c.options), c.expected) << "line " << c.line;
}

TEST(Pad, FailsCleanlyOnEveryCall) {
    const FormattingOptions options = FormattingOptions{}.with_width(40).with_align(Alignment::center);
    RecordingSink all;
    Formatter counting{all, options};
    ASSERT_TRUE(counting.pad("mid"));
    for (std::size_t k = 1; k <= all.calls.size(); ++k) {
        RecordingSink sink{k};
        Formatter f{sink, options};
        EXPECT_TRUE(f.pad("mid").is_error());
        // The refused call is recorded too, so k entries mean nothing followed it.
        EXPECT_EQ(sink.calls.size(), k);
    }
}

}  // namespace
}  // namespace pexora
