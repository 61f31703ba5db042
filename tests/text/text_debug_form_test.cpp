#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using testing::RecordingSink;
using Calls = std::vector<std::string>;

// UTF-8 of a sequence of code points, so that cases can name characters by number.
std::string utf8(std::u32string_view chars) {
    std::string out;
    for (const char32_t c : chars) {
        char bytes[max_utf8_length];
        out.append(bytes, encode_utf8(c, bytes));
    }
    return out;
}

Calls debug_calls(std::string_view text, std::size_t fail_at = 0, Result* result = nullptr) {
    RecordingSink sink{fail_at};
    Formatter f{sink};
    const Result r = Debug<std::string_view>::fmt(text, f);
    if (result) *result = r;
    return sink.calls;
}

std::string debug_text(std::string_view text) {
    RecordingSink sink;
    Formatter f{sink};
    EXPECT_TRUE(Debug<std::string_view>::fmt(text, f));
    return sink.text();
}

TEST(TextDebugForm, EmptyText) { EXPECT_EQ(debug_calls(""), (Calls{"char:\"", "", "char:\""})); }

TEST(TextDebugForm, LoneLineFeed) {
    EXPECT_EQ(debug_calls("\n"), (Calls{"char:\"", "", "\\n", "", "char:\""}));
}

TEST(TextDebugForm, ApostropheStaysInItsRun) {
    EXPECT_EQ(debug_calls("actor's"), (Calls{"char:\"", "actor's", "char:\""}));
}

TEST(TextDebugForm, RunsAndEscapesAlternate) {
    EXPECT_EQ(debug_calls("a\"b\\\\c\td"),
              (Calls{"char:\"", "a", "\\\"", "b", "\\\\", "", "\\\\", "c", "\\t", "d", "char:\""}));
    // Non-ASCII characters that stand for themselves stay in the run around them.
    EXPECT_EQ(debug_calls(utf8(U"caf\u00e9 \U0001F600 stra\u00dfe")),
              (Calls{"char:\"", utf8(U"caf\u00e9 \U0001F600 stra\u00dfe"), "char:\""}));
    EXPECT_EQ(debug_calls(utf8(U"e\u0301")), (Calls{"char:\"", "e", "\\u{301}", "", "char:\""}));
}

TEST(TextDebugForm, StopsAtTheFirstFailure) {
    Result result;
    EXPECT_EQ(debug_calls("a\nb", 1, &result), (Calls{"char:\""}));
    EXPECT_TRUE(result.is_error());
    // Failing on each later call: that call is the last one made.
    const Calls all = debug_calls("a\nb");
    for (std::size_t k = 2; k <= all.size(); ++k) {
        const Calls made = debug_calls("a\nb", k, &result);
        EXPECT_TRUE(result.is_error()) << k;
        EXPECT_EQ(made, Calls(all.begin(), all.begin() + std::ptrdiff_t(k))) << k;
    }
}

TEST(TextDebugForm, StringAndArrayDelegate) {
    const std::string owned = "say \"hi\"\n";
    RecordingSink sink;
    Formatter f{sink};
    EXPECT_TRUE(Debug<std::string>::fmt(owned, f));
    const char padded[8] = "tab\t";  // NULs fill the rest: the text ends at the first
    EXPECT_TRUE(Debug<char[8]>::fmt(padded, f));
    EXPECT_EQ(sink.text(), R"("say \"hi\"\n""tab\t")");
}

TEST(TextDebugForm, ThroughFormatStrings) {
    using namespace pexora::literals;
    const std::string_view name = "it's";
    EXPECT_EQ(testing::render(format_args("{:?} {}"_fmt, name, name)), "\"it's\" it's");
    EXPECT_EQ(testing::render(format_args("{1:?} {0:?}"_fmt, "a\"", "\\b")), R"("\\b" "a\"")");
}

struct CharCase {
    int line;
    std::u32string_view text;
    std::string_view expected;  // the debug form, quotes included
};

// The escapes of single characters, and a member of each property set at the ends of one of
// its ranges, beside neighbours that stand for themselves.
constexpr CharCase char_cases[] = {
    {__LINE__, U"\"", R"("\"")"},
    {__LINE__, U"\\", R"("\\")"},
    {__LINE__, U"'", R"("'")"},
    {__LINE__, U"\t", R"("\t")"},
    {__LINE__, U"\r", R"("\r")"},
    {__LINE__, std::u32string_view{U"\0", 1}, R"("\0")"},
    {__LINE__, U"\x0b", R"("\u{b}")"},
    {__LINE__, U"\x1b", R"("\u{1b}")"},
    {__LINE__, U"\x7f", R"("\u{7f}")"},
    {__LINE__, U"\x80", R"("\u{80}")"},
    {__LINE__, U"\x85", R"("\u{85}")"},
    {__LINE__, U"\x9f", R"("\u{9f}")"},
    {__LINE__, U" ~", R"(" ~")"},
    {__LINE__, U"\u00e9\u00df\U0001F600", "\"\u00e9\u00df\U0001F600\""},
    {__LINE__, U"\u00a0", R"("\u{a0}")"},
    {__LINE__, U"\u00ac", "\"\u00ac\""},
    {__LINE__, U"\u00ad", R"("\u{ad}")"},
    {__LINE__, U"\u00ae", "\"\u00ae\""},
    {__LINE__, U"\u200d", R"("\u{200d}")"},
    {__LINE__, U"\ufeff", R"("\u{feff}")"},
    {__LINE__, U"\ue000", R"("\u{e000}")"},
    {__LINE__, U"\uf8ff", R"("\u{f8ff}")"},
    {__LINE__, U"\uf900", "\"\uf900\""},
    {__LINE__, U"\U000FFFFD", R"("\u{ffffd}")"},
    {__LINE__, U"\U00100000", R"("\u{100000}")"},
    {__LINE__, U"\U0010FFFF", R"("\u{10ffff}")"},
    // White_Space: U+1680, U+205F, U+3000 alone; U+2000..U+200A, U+2028..U+2029.
    {__LINE__, U"\u167f\u1680\u1681", "\"\u167f\\u{1680}\u1681\""},
    {__LINE__, U"\u205e\u205f", "\"\u205e\\u{205f}\""},
    {__LINE__, U"\u2fff\u3000\u3001", "\"\u2fff\\u{3000}\u3001\""},
    {__LINE__, U"\u2000\u200a", R"("\u{2000}\u{200a}")"},
    {__LINE__, U"\u2027\u2028\u2029", "\"\u2027\\u{2028}\\u{2029}\""},
    {__LINE__, U"\u202f\u2030", "\"\\u{202f}\u2030\""},
    // Grapheme_Extend: U+0300..U+036F, U+1E944..U+1E94A.
    {__LINE__, U"\u02ff\u0300", "\"\u02ff\\u{300}\""},
    {__LINE__, U"\u036f\u0370", "\"\\u{36f}\u0370\""},
    {__LINE__, U"\U0001E94A\U0001E94B", "\"\\u{1e94a}\U0001E94B\""},
    // Default_Ignorable_Code_Point: U+115F..U+1160.
    {__LINE__, U"\u115e\u115f\u1160\u1161", "\"\u115e\\u{115f}\\u{1160}\u1161\""},
    // Cf: U+110BD alone, U+0600..U+0605.
    {__LINE__, U"\U000110BC\U000110BD\U000110BE", "\"\U000110BC\\u{110bd}\U000110BE\""},
    {__LINE__, U"\u0605\u0606", "\"\\u{605}\u0606\""},
    // Cn: U+0378..U+0379, U+2FA1E.., the table's end at U+3FFFD and the fixed answer above.
    {__LINE__, U"\u0377\u0378\u0379\u037a", "\"\u0377\\u{378}\\u{379}\u037a\""},
    {__LINE__, U"\U0002FA1D\U0002FA1E", "\"\U0002FA1D\\u{2fa1e}\""},
    {__LINE__, U"\U0003134A\U0003134B", "\"\U0003134A\\u{3134b}\""},
    {__LINE__, U"\U0003FFFD\U0003FFFE", R"("\u{3fffd}\u{3fffe}")"},
    {__LINE__, U"\U00050000\U000E0000", R"("\u{50000}\u{e0000}")"},
};

TEST(TextDebugForm, CharacterTable) {
    for (const CharCase& c : char_cases) {
        EXPECT_EQ(debug_text(utf8(c.text)), c.expected) << "case at line " << c.line;
    }
}

}  // namespace
}  // namespace pexora
