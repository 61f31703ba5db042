// NUL-terminated texts: the forms of the text up to the NUL, and the refusal of a null pointer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::RecordingSink;
using Calls = std::vector<std::string>;

// The calls of form `Form` for `text` under `options`, and its result.
template <class Form, class Text>
Calls calls_of(const Text& text, FormattingOptions options, Result& result) {
    RecordingSink sink;
    Formatter f{sink, options};
    result = Form::fmt(text, f);
    return sink.calls;
}

TEST(CStringForms, WriteTheTextUpToItsNul) {
    const char* const text = "tab\there";
    char buffer[] = "it's \"x\"";
    char* const mutable_text = buffer;
    Result result;
    EXPECT_EQ(calls_of<Display<const char*>>(text, {}, result), (Calls{"tab\there"}));
    EXPECT_TRUE(result);
    EXPECT_EQ(calls_of<Debug<const char*>>(text, {}, result),
              (Calls{"char:\"", "tab", "\\t", "here", "char:\""}));
    EXPECT_TRUE(result);
    EXPECT_EQ(calls_of<Display<char*>>(mutable_text, {}, result), (Calls{"it's \"x\""}));
    EXPECT_TRUE(result);
    EXPECT_EQ(calls_of<Debug<char*>>(mutable_text, {}, result),
              (Calls{"char:\"", "it's ", "\\\"", "x", "\\\"", "", "char:\""}));
    EXPECT_TRUE(result);
}

// A null pointer has no text: each form yields FormatError before any sink call, with or
// without options (no fill goes out for a text that is not there).
TEST(CStringForms, NullPointerIsRefusedWithoutAnySinkCall) {
    const char* const null_text = nullptr;
    char* const null_mutable = nullptr;
    for (const FormattingOptions options :
         {FormattingOptions{}, FormattingOptions{}.with_width(6),
          FormattingOptions{}.with_precision(2).with_align(Alignment::right)}) {
        Result result;
        EXPECT_TRUE(calls_of<Display<const char*>>(null_text, options, result).empty());
        EXPECT_TRUE(result.is_error());
        EXPECT_TRUE(calls_of<Debug<const char*>>(null_text, options, result).empty());
        EXPECT_TRUE(result.is_error());
        EXPECT_TRUE(calls_of<Display<char*>>(null_mutable, options, result).empty());
        EXPECT_TRUE(result.is_error());
        EXPECT_TRUE(calls_of<Debug<char*>>(null_mutable, options, result).empty());
        EXPECT_TRUE(result.is_error());
    }
}

TEST(CStringForms, NullPointerStopsTheMessage) {
    const char* const present = "here";
    const char* const missing = nullptr;
    RecordingSink sink;
    EXPECT_TRUE(write(sink, format_args("a {} b {:>8?} c\n"_fmt, present, missing)).is_error());
    EXPECT_EQ(sink.calls, (Calls{"a ", "here", " b "}));
}

}  // namespace
}  // namespace pexora
