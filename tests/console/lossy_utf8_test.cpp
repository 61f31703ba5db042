/*
 * Checks how write_lossy_utf8 cuts bytes into valid runs and replacement characters, and what it
 * returns when the sink fails. The tests compare the calls recorded by the sink rather than the
 * joined text, so the way the output is split counts too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pexora/fmt/forms/text/text_form.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora::detail {
namespace {

using pexora::testing::RecordingSink;

struct LossyCase {
    int line;
    std::string bytes;
    std::vector<std::string> calls;
};

// Maximal subparts as in the Unicode Standard's table of U+FFFD substitution (chapter 3).
const std::vector<LossyCase> cases = {
    {__LINE__, "", {}},
    {__LINE__, "Broken pipe", {"Broken pipe"}},
    {__LINE__, "caf\xC3\xA9 \xF0\x9F\x98\x80", {"caf\xC3\xA9 \xF0\x9F\x98\x80"}},
    {__LINE__,
     "a\xFF"
     "b",
     {"a", "char:\xEF\xBF\xBD", "b"}},
    {__LINE__, "\x80\x80", {"char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD"}},
    {__LINE__, "\xC0\xAF", {"char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD"}},  // overlong lead
    {__LINE__, "\xE2\x82", {"char:\xEF\xBF\xBD"}},                       // truncated at the end
    {__LINE__, "\xE2\x82x", {"char:\xEF\xBF\xBD", "x"}},                 // truncated before x
    {__LINE__, "\xED\xA0\x80", {"char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD"}},  // surrogate
    {__LINE__,
     "\xF4\x90\x80\x80",
     {"char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD", "char:\xEF\xBF\xBD"}},
    {__LINE__, "\xF0\x9F\x98", {"char:\xEF\xBF\xBD"}},
    {__LINE__, "\xF4\x8F\xBF\xBF", {"\xF4\x8F\xBF\xBF"}},  // U+10FFFF, the last scalar value
};

// The number of replacements depends on how long a sequence stays possible: F0 9F 98 is a good
// start cut short and gives one, while ED cannot be followed by A0, so ED A0 80 gives three.
TEST(LossyUtf8, ReplacesEachMaximalInvalidSubpart) {
    for (const LossyCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        RecordingSink sink;
        Formatter f{sink};
        EXPECT_TRUE(write_lossy_utf8(f, c.bytes));
        EXPECT_EQ(sink.calls, c.calls);
    }
}

TEST(LossyUtf8, StopsAtTheFirstSinkFailure) {
    RecordingSink sink{2};
    Formatter f{sink};
    // The literal is split because \xFFb would be read as one hex escape. With a sink that accepts
    // everything this input takes three calls, so two recorded calls mean that b never arrived.
    EXPECT_FALSE(write_lossy_utf8(f,
                                  "a\xFF"
                                  "b"));
    EXPECT_EQ(sink.calls.size(), 2u);
}

}  // namespace
}  // namespace pexora::detail
