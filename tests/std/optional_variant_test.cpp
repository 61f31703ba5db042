// std::optional, std::variant and std::monostate: their forms, options and the pretty layout.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "pexora/fmt/std.hpp"
#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::check;
using form_tests::show;

TEST(OptionalForm, DebugShowsTheValueOrNone) {
    const std::optional<int> five = 5;
    const std::optional<int> empty;
    const std::optional<std::string> text = "a\tb";
    // The outer optional holds a value, which is itself an empty optional. The text must be
    // "optional(none)", since a plain "none" would mean that the outer one is empty.
    const std::optional<std::optional<int>> nested = std::optional<int>{};
    const std::optional<std::vector<int>> list = std::vector<int>{1, 2};
    // The width applies inside the parentheses, so `{:>3?}` pads the 5 and not the whole text. The
    // pretty layout puts the held value on its own indented line with a trailing comma, while an
    // empty optional stays "none" on one line.
    check({
        {__LINE__, show("{:?}"_fmt, five), "optional(5)"},
        {__LINE__, show("{:?}"_fmt, empty), "none"},
        {__LINE__, show("{:?}"_fmt, text), "optional(\"a\\tb\")"},
        {__LINE__, show("{:?}"_fmt, nested), "optional(none)"},
        {__LINE__, show("{:?}"_fmt, list), "optional([1, 2])"},
        // The options reach the held value; `none` is not a value and takes none of them.
        {__LINE__, show("{:>3?}"_fmt, five), "optional(  5)"},
        {__LINE__, show("{:+x?}"_fmt, std::optional<int>{255}), "optional(+ff)"},
        {__LINE__, show("{:>3?}"_fmt, empty), "none"},
        {__LINE__, show("{:#?}"_fmt, five), "optional(\n    5,\n)"},
        {__LINE__, show("{:#?}"_fmt, empty), "none"},
        // The value itself, once checked, has its display form.
        {__LINE__, show("{}"_fmt, *five), "5"},
    });
}

TEST(OptionalForm, OffersNoDisplayForm) {
    static_assert(!Displayable<std::optional<int>>);
    static_assert(Debuggable<std::optional<int>>);
    // Debug is offered only when the held type has it, so wrapping a type without forms does not
    // give it one.
    struct NoForms {};
    static_assert(!Debuggable<std::optional<NoForms>>);
    // The options are the held value's and `#`: a text takes a precision, an integer does not.
    static_assert(Debug<std::optional<std::string>>::honoured_options.contains(Option::precision));
    static_assert(!Debug<std::optional<int>>::honoured_options.contains(Option::precision));
    static_assert(Debug<std::optional<int>>::honoured_options.contains(Option::alternate));
}

TEST(VariantForm, TheHeldAlternativesForm) {
    using Value = std::variant<int, std::string, double>;
    const Value number = 42;
    const Value text = std::string{"say \"hi\""};
    const Value real = 1.5;
    // A default-constructed variant holds its first alternative, here `std::monostate`, so this is
    // a held value and not the valueless state tested below.
    const std::variant<std::monostate, int> nothing;
    // Display writes the held alternative alone, and debug wraps its debug form in "variant(...)",
    // which is why the string gains quotes and escapes only there.
    check({
        {__LINE__, show("{}"_fmt, number), "42"},
        {__LINE__, show("{}"_fmt, text), "say \"hi\""},
        {__LINE__, show("{}"_fmt, real), "1.5"},
        {__LINE__, show("{:?}"_fmt, number), "variant(42)"},
        {__LINE__, show("{:?}"_fmt, text), "variant(\"say \\\"hi\\\"\")"},
        {__LINE__, show("{:?}"_fmt, real), "variant(1.5)"},
        {__LINE__, show("{}"_fmt, nothing), "monostate"},
        {__LINE__, show("{:?}"_fmt, nothing), "variant(monostate)"},
        {__LINE__, show("{:?}"_fmt, std::monostate{}), "monostate"},
        {__LINE__, show("[{:>11}]"_fmt, std::monostate{}), "[  monostate]"},
        // Padding is honoured by every alternative, so the held one pads.
        {__LINE__, show("[{:>5}]"_fmt, number), "[   42]"},
        {__LINE__, show("[{:*<5}]"_fmt, Value{std::string{"ab"}}), "[ab***]"},
        {__LINE__, show("{:#?}"_fmt, number), "variant(\n    42,\n)"},
        {__LINE__, show("{} {:?} [{:>4}]"_fmt, number, number, number), "42 variant(42) [  42]"},
    });
}

TEST(VariantForm, HonoursOnlyWhatEveryAlternativeHonours) {
    using Mixed = std::variant<int, std::string>;
    // The options are the intersection over the alternatives, since the held one is known only at
    // run time. An integer has no precision and a text has no sign, which leaves padding.
    static_assert(Display<Mixed>::honoured_options == OptionSet{Option::padding});
    using Numbers = std::variant<int, long>;
    static_assert(Display<Numbers>::honoured_options ==
                  OptionSet{Option::padding, Option::sign_plus, Option::zero_pad});
    // The width of 5 includes the sign, so the zeros go between it and the digit: "-0003". The
    // plus option changes nothing for a negative number.
    EXPECT_EQ(show("{:+05}"_fmt, Numbers{-3L}), "-0003");
    // One alternative without a display form, here a vector of pointers, removes the form from the
    // whole variant.
    static_assert(!Displayable<std::variant<int, std::vector<int*>>>);
}

struct ThrowsOnCopy {
    ThrowsOnCopy() = default;
    // Declaring this copy constructor also suppresses the implicit move constructor, so a move
    // would copy and throw as well.
    ThrowsOnCopy(const ThrowsOnCopy&) { throw std::runtime_error{"copy"}; }
    ThrowsOnCopy& operator=(const ThrowsOnCopy&) = default;
};

}  // namespace

template <>
struct Display<ThrowsOnCopy> {
    // Both forms are needed for the variant below to be formattable at all. The specialisations
    // must stand in `pexora` itself, because an unnamed namespace does not enclose the primary
    // templates; that is why it is closed above and reopened below.
    static Result fmt(const ThrowsOnCopy&, Formatter& f) { return f.write_str("held"); }
};
template <>
struct Debug<ThrowsOnCopy> : Display<ThrowsOnCopy> {};

namespace {

TEST(VariantForm, ValuelessIsAFailureWithNothingWritten) {
    std::variant<int, ThrowsOnCopy> value;
    const ThrowsOnCopy source;
    // `emplace` destroys the held int before it constructs the new alternative. `source` is an
    // lvalue, so the throwing copy constructor runs and leaves the variant with no value.
    EXPECT_THROW(value.emplace<ThrowsOnCopy>(source), std::runtime_error);
    ASSERT_TRUE(value.valueless_by_exception());
    for (const bool debug : {false, true}) {
        testing::RecordingSink sink;
        // Each format string is a type of its own, so the loop chooses between two complete calls
        // and not between two strings.
        const Result r =
            debug ? write(sink, format_args("{:?}"_fmt, value)) : write(sink, format_args("{}"_fmt, value));
        EXPECT_TRUE(r.is_error());
        EXPECT_TRUE(sink.calls.empty());
    }
}

}  // namespace
}  // namespace pexora
