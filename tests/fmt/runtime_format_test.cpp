#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using detail::FormatStringError;
using testing::RecordingSink;
using testing::render;

// A type with a debug form and no display form.
struct DebugOnly {
    int value;
};

}  // namespace

template <>
struct Debug<DebugOnly> {
    static Result fmt(const DebugOnly& d, Formatter& f) { return f.write_fmt("DebugOnly({})"_fmt, d.value); }
};

namespace {

struct FaultCase {
    int line;
    std::string_view text;
    FormatFaultKind kind;
    std::size_t offset;
    FormatStringError syntax = FormatStringError::none;
    Option option = Option::padding;
};

// Every kind of fault against one argument list of mixed types: 0 an int, 1 a double, 2 a text,
// 3 a bool, 4 an unsigned width, 5 a negative int.
TEST(RuntimeFormat, FaultsSayWhatAndWhere) {
    using K = FormatFaultKind;
    using E = FormatStringError;
    const FaultCase cases[] = {
        {__LINE__, "ab{", K::malformed, 2, E::unmatched_open_brace},
        {__LINE__, "ab}c", K::malformed, 2, E::unmatched_close_brace},
        {__LINE__, "{0} {1x}", K::malformed, 4, E::invalid_position},
        {__LINE__, "{0} {01}", K::malformed, 4, E::invalid_position},
        {__LINE__, "{00}", K::malformed, 0, E::invalid_position},
        {__LINE__, "{} {:q}", K::malformed, 3, E::unknown_type},
        {__LINE__, "{:*8}", K::malformed, 0, E::fill_without_alignment},
        {__LINE__, "[{::x}]", K::malformed, 1, E::options_for_range_elements},
        {__LINE__, "{:{<8}", K::malformed, 0, E::fill_is_brace},
        {__LINE__, "{:65536}", K::malformed, 0, E::count_too_large},
        {__LINE__, "{:.}", K::malformed, 0, E::missing_precision},
        {__LINE__, "{:{1x}}", K::malformed, 0, E::invalid_dynamic_count},
        {__LINE__, "{:.{01}}", K::malformed, 0, E::invalid_dynamic_count},
        {__LINE__, "{:{x}}", K::malformed, 0, E::unknown_name},
        {__LINE__, "{nobody}", K::malformed, 0, E::unknown_name},
        {__LINE__, "x{9}", K::missing_argument, 1},
        {__LINE__, "{0}{9:?}", K::missing_argument, 3},
        {__LINE__, "{5}{:?}", K::missing_argument, 3},
        {__LINE__, "{0:{9}}", K::missing_argument, 0},
        {__LINE__, "{2:x}", K::form_not_offered, 0},
        {__LINE__, "{1:p}", K::form_not_offered, 0},
        {__LINE__, "{0:.2}", K::option_ignored, 0, E::none, Option::precision},
        {__LINE__, "{2:+}", K::option_ignored, 0, E::none, Option::sign_plus},
        {__LINE__, "{2:x?}", K::option_ignored, 0, E::none, Option::debug_hex},
        {__LINE__, "{0} {0:#}", K::option_ignored, 4, E::none, Option::alternate},
        {__LINE__, "{0:{1}}", K::count_not_integer, 0},
        {__LINE__, "{1:.{3}}", K::count_not_integer, 0},
        {__LINE__, "{1:{5}}", K::count_out_of_range, 0},
        // The first fault in reading order wins, also over a later syntax error.
        {__LINE__, "{9} {", K::missing_argument, 0},
        {__LINE__, "{0} {:q} {9}", K::malformed, 4, E::unknown_type},
    };
    const int number = 7;
    const double real = 2.5;
    const std::string_view text = "text";
    const bool flag = true;
    const unsigned width = 6;
    const int negative = -1;
    for (const FaultCase& c : cases) {
        const auto message = format_args(runtime(c.text), number, real, text, flag, width, negative);
        const auto fault = message.fault();
        ASSERT_TRUE(fault.has_value()) << c.line;
        EXPECT_EQ(fault->kind, c.kind) << c.line;
        EXPECT_EQ(fault->offset, c.offset) << c.line;
        EXPECT_EQ(fault->syntax, c.syntax) << c.line;
        if (c.kind == K::option_ignored) {
            EXPECT_EQ(fault->option, c.option) << c.line;
        }
        EXPECT_FALSE(fault->what().empty()) << c.line;
        // Nothing of a faulty message is written, not even the literal text before the fault.
        RecordingSink sink;
        EXPECT_TRUE(write(sink, message).is_error()) << c.line;
        EXPECT_TRUE(sink.calls.empty()) << c.line;
    }
}

TEST(RuntimeFormat, EntryPointsReturnTheFault) {
    const FormattedText good = format(runtime("{} and {:>{}}"), 1, "b", 3);
    EXPECT_TRUE(good);
    EXPECT_EQ(good.text, "1 and   b");

    const FormattedText bad = format(runtime("{} and {:x}"), 1, "b");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.text, "");
    EXPECT_EQ(bad.fault->kind, FormatFaultKind::form_not_offered);
    EXPECT_EQ(bad.fault->offset, 7u);
    EXPECT_EQ(bad.fault->what(), "the argument's type does not offer the form asked for");

    std::array<char, 4> buffer{'#', '#', '#', '#'};
    const RuntimeFormatToResult into = format_to(buffer, runtime("ab{:.{}}"), 1.25, 70000);
    ASSERT_TRUE(into.fault.has_value());
    EXPECT_EQ(into.fault->kind, FormatFaultKind::count_out_of_range);
    EXPECT_TRUE(into.result.is_error());
    EXPECT_EQ(into.size, 0u);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), "####");

    const RuntimeFormatToResult cut = format_to(buffer, runtime("{}{}"), 123, 45);
    EXPECT_FALSE(cut.fault.has_value());
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.needed, 5u);
    EXPECT_EQ(formatted_size(runtime("{:5}|"), 1), 6u);
    EXPECT_EQ(formatted_size(runtime("{:5}|{"), 1), 0u);
}

// An argument that no placeholder uses is not a fault in a run-time string (a translation may
// leave one out); positions and names still resolve as they would in a compiled string.
TEST(RuntimeFormat, UnusedArgumentsAndNames) {
    EXPECT_EQ(render(format_args(runtime("{1}"), 1, 2, 3)), "2");
    EXPECT_EQ(render(format_args(runtime("{name} is {age:>4} ({0})"), "name"_a = "Ada", "age"_a = 36)),
              "Ada is   36 (Ada)");
    EXPECT_EQ(render(format_args(runtime("{w:>{width}}|"), arg<"w">(1.5), arg<"width">(6))), "   1.5|");
    EXPECT_EQ(render(format_args(runtime("{} {n:?} {}"), 'a', "n"_a = "x", 'b')), "a \"x\" b");
}

// A run-time string keeps what its check read for the rendering, up to a limit; a longer string
// is read again. Both sides of the limit render as the compiled string, and a fault found late
// in a long string still writes nothing.
TEST(RuntimeFormat, LongStringsRenderAsTheCompiledString) {
    static constexpr char short_text[] = "a{}b{:>4}c{:x}";
    static constexpr char long_text[] =
        "<{}|{:>4}|{:x}|{:+}|{:?}|{:^{}}|{2:#o}|{{x}}|{6}|{:.{}}|{:e}|{0}|{1:*<3}|{10}|{3:X}|{11}|{:?}|{12:."
        "1f}>";
    const auto as_compiled = [](const auto& compiled, std::string_view text, const auto&... values) {
        EXPECT_EQ(render(format_args(runtime(text), values...)), render(format_args(compiled, values...)))
            << text;
    };
    as_compiled(FormatString<FixedString{short_text}>{}, short_text, 1, 2, 255);
    as_compiled(FormatString<FixedString{long_text}>{}, long_text, 1, 2, 255, -7, "t", 'c', 6, 2.5, 2, 3.25,
                9, "end", 1.25);
    std::string faulty{long_text};
    faulty.replace(faulty.find("{12:.1f}"), 8, "{12:x}");  // the last placeholder asks a double for 'x'
    RecordingSink sink;
    EXPECT_TRUE(
        write(sink, format_args(runtime(faulty), 1, 2, 255, -7, "t", 'c', 6, 2.5, 2, 3.25, 9, "end", 1.25))
            .is_error());
    EXPECT_TRUE(sink.calls.empty()) << faulty;
}

// Placeholders with a position of one digit and no options (`{1}`, `{0:?}`) are read by a short
// path; those with more digits or anything after the position by the general reading. Both render
// as the compiled string, call by call, and a `{}` after either takes the next position.
TEST(RuntimeFormat, PositionsRenderAsTheCompiledString) {
    static constexpr char mixed[] = "{1}|{0:?}|{}|{2}|{1:?}|{:?}";
    static constexpr char more_than_kept[] = "a{}b{}c{}d{}e{}f{}g{}h{}i{:?}j{}k";  // 21 pieces
    static constexpr char shortcut_then_general[] = "{2} {0:>3} {} {10} {9:?} {3}{4:?}{5}{6}{7}{8}";
    const auto as_compiled = [](const auto& compiled, std::string_view text, const auto&... values) {
        RecordingSink at_run_time;
        RecordingSink compiled_sink;
        EXPECT_TRUE(write(at_run_time, format_args(runtime(text), values...))) << text;
        EXPECT_TRUE(write(compiled_sink, format_args(compiled, values...))) << text;
        EXPECT_EQ(at_run_time.calls, compiled_sink.calls) << text;
    };
    as_compiled(FormatString<FixedString{mixed}>{}, mixed, "a", 'b', 3.5);
    as_compiled(FormatString<FixedString{more_than_kept}>{}, more_than_kept, 0, 1, 2, 3, 4, 5, 6, 7, "eight",
                9);
    as_compiled(FormatString<FixedString{shortcut_then_general}>{}, shortcut_then_general, 0, 1, 2, 3, 4, 5,
                6, 7, 8, "nine", 10);
    EXPECT_EQ(render(format_args(runtime("{1}{}"), 'x', 'y', 'z')), "yz");
    EXPECT_EQ(render(format_args(runtime("{0:?}{}"), 'x', 'y')), "'x'y");
}

// A placeholder without options is checked as any other: the form it asks for must be offered,
// its argument must be there, and a fault anywhere writes nothing, whether the rest of the string
// has options or not.
TEST(RuntimeFormat, PlaceholdersWithoutOptionsAreChecked) {
    const DebugOnly d{4};
    EXPECT_EQ(render(format_args(runtime("a{:?}b{0:?}{{}}"), d)), "aDebugOnly(4)bDebugOnly(4){}");
    const struct {
        int line;
        std::string_view text;
        FormatFaultKind kind;
        std::size_t offset;
    } cases[] = {
        {__LINE__, "a{}", FormatFaultKind::form_not_offered, 1},
        {__LINE__, "{:?} {0}", FormatFaultKind::form_not_offered, 5},
        {__LINE__, "{:?} {0} {1:>4}", FormatFaultKind::form_not_offered, 5},
        {__LINE__, "{{{1:?}}}", FormatFaultKind::missing_argument, 2},
        {__LINE__, "{:?}{:?}", FormatFaultKind::missing_argument, 4},
        {__LINE__, "{:?}}", FormatFaultKind::malformed, 4},
        {__LINE__, "{:?}{0:?", FormatFaultKind::malformed, 4},
    };
    for (const auto& c : cases) {
        const auto message = format_args(runtime(c.text), d);
        const auto fault = message.fault();
        ASSERT_TRUE(fault.has_value()) << c.line;
        EXPECT_EQ(fault->kind, c.kind) << c.line;
        EXPECT_EQ(fault->offset, c.offset) << c.line;
        RecordingSink sink;
        EXPECT_TRUE(write(sink, message).is_error()) << c.line;
        EXPECT_TRUE(sink.calls.empty()) << c.line;
    }
}

// Plain literals: checked while compiling, the same text as the `_fmt` string.
TEST(PlainLiteral, RendersAsTheCompiledString) {
    const std::string owned = "owned";
    EXPECT_EQ(format("{} items", 3), format("{} items"_fmt, 3));
    EXPECT_EQ(format("{:>8.2} {1:?} {{}}", 3.14159, owned), format("{:>8.2} {1:?} {{}}"_fmt, 3.14159, owned));
    EXPECT_EQ(format("{:{}.{}}|{:x}", 2.5, 7, 2, 255), "   2.50|ff");
    EXPECT_EQ(format("{name}={value:+}", "value"_a = 4, "name"_a = "k"), "k=+4");
    EXPECT_EQ(format("no placeholders"), "no placeholders");
    EXPECT_EQ(formatted_size("{}|{}", 10, 200), 6u);
    std::array<char, 16> buffer{};
    const FormatToResult into = format_to(buffer, "{}-{}", 1, 2);
    EXPECT_EQ(std::string(buffer.data(), into.size), "1-2");
}

// A width from an argument out of range fails a plain literal's rendering, as it does a `_fmt`
// string's.
TEST(PlainLiteral, CountOutOfRangeFails) {
    EXPECT_EQ(render(format_args("{:{}}", 1, -5)), "<FormatError>");
    EXPECT_EQ(render(format_args("{:{}}"_fmt, 1, -5)), "<FormatError>");
}

}  // namespace
}  // namespace pexora
