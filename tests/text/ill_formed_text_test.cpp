// Texts that are not well-formed UTF-8: the display form replaces each maximal subpart by one
// U+FFFD, the debug form escapes each byte that starts no character as \x.., and well-formed
// texts make exactly the calls they always made.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::RecordingSink;
using Calls = std::vector<std::string>;

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Every well-formed encoding, and every proper start of one, built by encoding each scalar value.
struct Encodings {
    std::set<std::string> whole;
    std::set<std::string> starts;
};

const Encodings& encodings() {
    static const Encodings all = [] {
        Encodings e;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF) continue;
            char bytes[max_utf8_length];
            const std::string encoded(bytes, encode_utf8(c, bytes));
            e.whole.insert(encoded);
            for (std::size_t n = 1; n < encoded.size(); ++n)
                e.starts.insert(encoded.substr(0, n));
        }
        return e;
    }();
    return all;
}

// What one step must be, from the sets: a whole encoding at the start, or the longest start of
// one (at least one byte), which is cut when it is all of `bytes` and a start of an encoding.
void expect_step_matches_encodings(const std::string& bytes) {
    const Utf8Step step = decode_utf8_step(bytes);
    const Encodings& e = encodings();
    for (std::size_t n = 1; n <= std::min<std::size_t>(4, bytes.size()); ++n) {
        if (e.whole.count(bytes.substr(0, n))) {
            ASSERT_TRUE(step.valid) << ::testing::PrintToString(bytes);
            ASSERT_FALSE(step.cut) << ::testing::PrintToString(bytes);
            ASSERT_EQ(step.length, n) << ::testing::PrintToString(bytes);
            char again[max_utf8_length];
            ASSERT_EQ(std::string(again, encode_utf8(step.value, again)), bytes.substr(0, n));
            return;
        }
    }
    std::size_t subpart = 1;
    while (subpart < bytes.size() && e.starts.count(bytes.substr(0, subpart + 1)))
        ++subpart;
    ASSERT_FALSE(step.valid) << ::testing::PrintToString(bytes);
    ASSERT_EQ(step.length, subpart) << ::testing::PrintToString(bytes);
    ASSERT_EQ(step.cut, subpart == bytes.size() && e.starts.count(bytes) != 0)
        << ::testing::PrintToString(bytes);
}

TEST(Utf8Step, EveryTwoAndThreeByteStartAgainstTheEncodings) {
    for (unsigned lead = 0x80; lead < 0x100; ++lead) {
        expect_step_matches_encodings(std::string(1, char(lead)));
        for (unsigned second = 0; second < 0x100; ++second) {
            std::string bytes{char(lead), char(second)};
            expect_step_matches_encodings(bytes);
            for (const unsigned third : {0x00u, 0x7Fu, 0x80u, 0x9Fu, 0xA0u, 0xBFu, 0xC0u, 0xFFu}) {
                expect_step_matches_encodings(bytes + char(third));
                for (const unsigned fourth : {0x41u, 0x80u, 0xBFu, 0xC0u})
                    expect_step_matches_encodings(bytes + char(third) + char(fourth));
            }
        }
    }
}

TEST(Utf8Step, EveryScalarValueDecodesToItself) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        char bytes[max_utf8_length];
        const std::size_t n = encode_utf8(c, bytes);
        const Utf8Step step = decode_utf8_step({bytes, n});
        ASSERT_TRUE(step.valid && step.value == c && step.length == n) << std::hex << unsigned(c);
    }
}

struct IllFormedCase {
    int line;
    std::string_view bytes;
    std::string_view display;  // U+FFFD spelt as @ here
    std::string_view debug;
};

// The first row is the Unicode Standard's own example of maximal subparts; the display texts
// agree with Python's bytes.decode("utf-8", "replace").
const IllFormedCase ill_formed_cases[] = {
    {__LINE__, "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", "a@@@b@c@@d",
     R"("a\xf1\x80\x80\xe1\x80\xc2b\x80c\x80\xbfd")"},
    {__LINE__, "\xff\xfe", "@@", R"("\xff\xfe")"},
    {__LINE__, "\xe2\x82", "@", R"("\xe2\x82")"},
    {__LINE__, "\xe2\xe2\x82\xac", "@\xe2\x82\xac", "\"\\xe2\xe2\x82\xac\""},
    {__LINE__, "\xed\xa0\x80", "@@@", R"("\xed\xa0\x80")"},           // a surrogate
    {__LINE__, "\xe0\x80\x80", "@@@", R"("\xe0\x80\x80")"},           // overlong
    {__LINE__, "\xc0\xaf", "@@", R"("\xc0\xaf")"},                    // overlong '/'
    {__LINE__, "\xf4\x90\x80\x80", "@@@@", R"("\xf4\x90\x80\x80")"},  // above U+10FFFF
    {__LINE__, "\xf0\x9f\x98", "@", R"("\xf0\x9f\x98")"},             // a cut emoji
    {__LINE__, "\xf0\x9f\x98\n", "@\n", R"("\xf0\x9f\x98\n")"},
    {__LINE__, "x\x80", "x@", R"("x\x80")"},
};

std::string with_replacements(std::string_view spelt) {
    std::string text;
    for (const char c : spelt)
        text += c == '@' ? std::string(replacement) : std::string(1, c);
    return text;
}

TEST(IllFormedText, DisplayReplacesEachMaximalSubpart) {
    for (const IllFormedCase& c : ill_formed_cases)
        EXPECT_EQ(testing::render(format_args("{}"_fmt, c.bytes)), with_replacements(c.display)) << c.line;
}

TEST(IllFormedText, DebugEscapesEachByteThatStartsNoCharacter) {
    for (const IllFormedCase& c : ill_formed_cases)
        EXPECT_EQ(testing::render(format_args("{:?}"_fmt, c.bytes)), c.debug) << c.line;
}

// Well-formed runs leave as slices of the text; a replacement or an escape is a call of its own.
TEST(IllFormedText, CallsAroundAnIllFormedByte) {
    RecordingSink sink;
    Formatter f{sink};
    ASSERT_TRUE(
        Display<std::string_view>::fmt("ab\xe2\x82"
                                       "cd\xff",
                                       f));
    EXPECT_EQ(sink.calls,
              (Calls{"ab", "char:" + std::string(replacement), "cd", "char:" + std::string(replacement)}));
    sink.calls.clear();
    ASSERT_TRUE(
        Debug<std::string_view>::fmt("a\xe2\x82"
                                     "b",
                                     f));
    EXPECT_EQ(sink.calls, (Calls{"char:\"", "a", "\\xe2", "", "\\x82", "b", "char:\""}));
}

// Precision counts a maximal subpart as one character in both forms; width counts what is shown.
TEST(IllFormedText, PrecisionAndWidthCountWhatIsShown) {
    const std::string_view text =
        "\xe2\x82\xff"
        "a\xc3\xa9";
    EXPECT_EQ(testing::render(format_args("[{:.2}]"_fmt, text)), with_replacements("[@@]"));
    EXPECT_EQ(testing::render(format_args("[{:*<6}]"_fmt, text)), with_replacements("[@@a\xc3\xa9**]"));
    EXPECT_EQ(testing::render(format_args("[{:.2?}]"_fmt, text)), R"(["\xe2\x82\xff"])");
    EXPECT_EQ(testing::render(format_args("[{:>18?}]"_fmt, text)), "[  \"\\xe2\\x82\\xffa\xc3\xa9\"]");
}

TEST(IllFormedText, EveryTextTypeAndFailingSinks) {
    const std::string owned = "\xff";
    const char* pointer = "\xff";
    EXPECT_EQ(testing::render(format_args("{} {} {}"_fmt, owned, pointer, "\xff")),
              with_replacements("@ @ @"));
    EXPECT_EQ(testing::render(format_args("{:?} {:?}"_fmt, owned, pointer)), R"("\xff" "\xff")");
    for (std::size_t k = 1; k <= 3; ++k) {
        RecordingSink failing{k};
        Formatter f{failing};
        EXPECT_TRUE(Display<std::string_view>::fmt("a\xff"
                                                   "b",
                                                   f)
                        .is_error())
            << k;
        EXPECT_EQ(failing.calls.size(), k);
    }
}

// Valid texts: the display form is still one call of the whole text, also beside ill-formed
// parts of other texts, and the debug form the calls it always made.
TEST(IllFormedText, WellFormedTextsKeepTheirCalls) {
    for (const std::string_view text : {"", "plain ascii text longer than a block",
                                        "caf\xc3\xa9 \xf0\x9f\x98\x80", "\xef\xbf\xbd", "\xf4\x8f\xbf\xbf"}) {
        RecordingSink sink;
        Formatter f{sink};
        ASSERT_TRUE(Display<std::string_view>::fmt(text, f));
        EXPECT_EQ(sink.calls, Calls{std::string(text)});
    }
    RecordingSink sink;
    Formatter f{sink};
    ASSERT_TRUE(Debug<std::string_view>::fmt("\xc3\xa9\t\xf4\x8f\xbf\xbf", f));
    EXPECT_EQ(sink.calls, (Calls{"char:\"", "\xc3\xa9", "\\t", "", "\\u{10ffff}", "", "char:\""}));
}

}  // namespace
}  // namespace pexora
