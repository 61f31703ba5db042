// Enumerations: forms only through a declared `format_as`, and the underlying value on request.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "pexora/fmt/fmt.hpp"
#include "tests/forms/forms_fixtures.hpp"

namespace palette {

enum class Color : std::uint8_t { red = 1, green = 2 };
constexpr std::string_view format_as(Color c) { return c == Color::red ? "red" : "green"; }

// Mapped to its number on purpose, so it has the integer forms.
enum class Flags : unsigned { none = 0, read = 4, write = 2 };
constexpr unsigned format_as(Flags f) { return pexora::underlying(f); }

// No format_as: no forms.
enum class Plain { a, b };

}  // namespace palette

enum Level { low = -1, high = 7 };
constexpr const char* format_as(Level l) { return l == low ? "low" : "high"; }

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::check;
using form_tests::show;
using palette::Color;
using palette::Flags;

TEST(EnumForms, ThroughFormatAs) {
    check({
        {__LINE__, show("{}"_fmt, Color::red), "red"},
        {__LINE__, show("{:?}"_fmt, Color::green), "\"green\""},
        {__LINE__, show("[{:>6}] [{:.2}]"_fmt, Color::red, Color::green), "[   red] [gr]"},
        {__LINE__, show("{} {:?}"_fmt, low, high), "low \"high\""},
        {__LINE__, show("{} {:x} {:#06b} {:+}"_fmt, Flags::read, Flags::read, Flags::write, Flags::none),
         "4 4 0b0010 +0"},
        {__LINE__, show("{:x?}"_fmt, Flags{255}), "ff"},
        // The underlying value, asked for by name.
        {__LINE__, show("{} {}"_fmt, underlying(Color::green), underlying(low)), "2 -1"},
        {__LINE__, show("{:x}"_fmt, underlying(palette::Plain::b)), "1"},
    });
}

TEST(EnumForms, OnlyTheFormsAndOptionsOfTheMappedValue) {
    static_assert(!Displayable<palette::Plain> && !Debuggable<palette::Plain>);
    static_assert(!Offers<palette::Plain, LowerHex>);
    // A name has no hexadecimal digits; a number has no precision.
    static_assert(Displayable<Color> && !Offers<Color, LowerHex>);
    static_assert(Offers<Flags, LowerHex> && Offers<Flags, Binary>);
    static_assert(Display<Color>::honoured_options == Display<std::string_view>::honoured_options);
    static_assert(!Display<Flags>::honoured_options.contains(Option::precision));
    static_assert(std::is_same_v<decltype(underlying(Color::red)), std::uint8_t>);
}

}  // namespace
}  // namespace pexora
