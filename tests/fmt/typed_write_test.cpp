// The entry points that render a compiled string typed give what they give for its bound
// message: `format` (also past its stack area), `formatted_size`, `format_to` into a string, an
// iterator, a memory buffer and a buffer too small for the text, and a nested message written
// with the typed `write_fmt`.

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

template <FixedString S, class... Ts>
void expect_entry_points_alike(FormatString<S> format, const Ts&... values) {
    const auto message = format_args(format, values...);
    EXPECT_EQ(pexora::format(format, values...), pexora::format(message)) << S.view();
    EXPECT_EQ(formatted_size(format, values...), formatted_size(message)) << S.view();

    std::string typed = "<", bound = "<";
    EXPECT_EQ(format_to(typed, format, values...), format_to(bound, message)) << S.view();
    EXPECT_EQ(typed, bound) << S.view();

    std::string inserted, inserted_bound;
    EXPECT_EQ(format_to(std::back_inserter(inserted), format, values...).result,
              format_to(std::back_inserter(inserted_bound), message).result)
        << S.view();
    EXPECT_EQ(inserted, inserted_bound) << S.view();

    MemoryBuffer<8> memory, memory_bound;
    EXPECT_EQ(format_to(memory, format, values...), format_to(memory_bound, message)) << S.view();
    EXPECT_EQ(memory.view(), memory_bound.view()) << S.view();

    // A buffer that cuts the text inside its last character.
    std::array<char, 7> small, small_bound;
    const FormatToResult cut = format_to(small, format, values...);
    const FormatToResult cut_bound = format_to(small_bound, message);
    EXPECT_EQ(std::string(small.data(), cut.size), std::string(small_bound.data(), cut_bound.size))
        << S.view();
    EXPECT_EQ(cut.truncated, cut_bound.truncated) << S.view();
    EXPECT_EQ(cut.result, cut_bound.result) << S.view();
    EXPECT_EQ(cut.needed, cut_bound.needed) << S.view();
}

struct Pair {
    int low, high;
};

// The same form as Pair's, its nested message written with a plain literal.
struct LiteralPair {
    int low, high;
};

}  // namespace

template <>
struct Display<Pair> {
    static Result fmt(const Pair& p, Formatter& f) { return f.write_fmt("({}, {:>3})"_fmt, p.low, p.high); }
};

template <>
struct Display<LiteralPair> {
    static Result fmt(const LiteralPair& p, Formatter& f) {
        return f.write_fmt("({}, {:>3})", p.low, p.high);
    }
};

namespace {

TEST(TypedWrite, EntryPointsGiveTheBoundMessagesResults) {
    const std::string long_text(300, 'x');
    expect_entry_points_alike("plain"_fmt);
    expect_entry_points_alike("{} and {:?}|{:>8.3}"_fmt, -42, "t\u00e9xt", 2.5);
    expect_entry_points_alike("{1}{0}{1:x}"_fmt, 7, 255u);
    expect_entry_points_alike("\u00e9\u00e9\u00e9\u00e9{}"_fmt, 1);
    expect_entry_points_alike("[{}] {}"_fmt, long_text, long_text);
    expect_entry_points_alike("{:{}}|{:.{}}"_fmt, 5, 9, "abcdef", 2);
    expect_entry_points_alike("a{:{}}b"_fmt, 1, -1);
    expect_entry_points_alike("Display: {}\n"_fmt, Pair{0, 14});
    expect_entry_points_alike("{n} and {n:>4}|{w:{width}}"_fmt, "n"_a = 7, "w"_a = 'x', "width"_a = 3);
}

// A form's typed nested message is the nested message of `write_fmt(format_args(...))`:
// the same calls, under its own options whatever the outer placeholder's are.
TEST(TypedWrite, NestedMessageMakesTheBoundOnesCalls) {
    const Pair p{-3, 4};
    testing::RecordingSink typed, bound;
    Formatter outer{bound, FormattingOptions{}.with_width(20)};
    EXPECT_TRUE(outer.write_fmt(format_args("({}, {:>3})"_fmt, p.low, p.high)));
    EXPECT_TRUE(write(typed, "{:20}"_fmt, p));
    EXPECT_EQ(typed.calls, bound.calls);
    EXPECT_EQ(typed.text(), "(-3,   4)");
}

// A plain literal, in a form's `write_fmt` or in `write`, makes the calls of the compiled string.
TEST(TypedWrite, PlainLiteralsMakeTheCompiledStringsCalls) {
    testing::RecordingSink compiled, literal_form, literal_write;
    EXPECT_TRUE(write(compiled, "<{:20}> {:x}"_fmt, Pair{-3, 4}, 255));
    EXPECT_TRUE(write(literal_form, "<{:20}> {:x}"_fmt, LiteralPair{-3, 4}, 255));
    EXPECT_TRUE(write(literal_write, "<{:20}> {:x}", Pair{-3, 4}, 255));
    EXPECT_EQ(literal_form.calls, compiled.calls);
    EXPECT_EQ(literal_write.calls, compiled.calls);
    EXPECT_EQ(compiled.text(), "<(-3,   4)> ff");
}

}  // namespace
}  // namespace pexora
