// print to a std::ostream and the opt-in operator<<: the text, and the stream states of the
// iostream conventions.

#include <gtest/gtest.h>

#include <cstdio>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/ostream.hpp"

namespace app {

struct Range {
    long low, high;
};

// Has a display form but does not ask for operator<<.
struct Quiet {};

// A value whose display form fails on its own, after writing "half".
struct Broken {};

}  // namespace app

// Code in a namespace with an operator<< of its own, as iostream code often has: that one hides
// the global bridge from unqualified lookup, and the using-declaration brings it back (for
// argument-dependent lookup too, from any scope).
namespace shop {

struct Price {
    long cents;
};

struct Label {};

inline std::ostream& operator<<(std::ostream& stream, const Label&) { return stream << "label"; }

using ::operator<<;

}  // namespace shop

template <>
struct pexora::Display<app::Range> {
    static Result fmt(const app::Range& r, Formatter& f) {
        using namespace pexora::literals;
        return f.write_fmt(format_args("({}, {})"_fmt, r.low, r.high));
    }
};

template <>
struct pexora::Display<app::Quiet> {
    static Result fmt(const app::Quiet&, Formatter& f) { return f.write_str("quiet"); }
};

template <>
struct pexora::Display<app::Broken> {
    static Result fmt(const app::Broken&, Formatter& f) {
        if (!f.write_str("half")) return FormatError{};
        return FormatError{};
    }
};

template <>
struct pexora::Display<shop::Price> {
    static Result fmt(const shop::Price& p, Formatter& f) {
        using namespace pexora::literals;
        return f.write_fmt(format_args("{}.{:02}"_fmt, p.cents / 100, p.cents % 100));
    }
};

template <>
inline constexpr bool pexora::enable_ostream_output<app::Range> = true;

template <>
inline constexpr bool pexora::enable_ostream_output<shop::Price> = true;

namespace shop {

std::string receipt(const Price& price) {
    std::ostringstream stream;
    stream << Label{} << ": " << price;
    return stream.str();
}

}  // namespace shop

namespace pexora {
namespace {

using namespace pexora::literals;

template <class T>
concept Streamable = requires(std::ostream& os, const T& value) { os << value; };

static_assert(Streamable<app::Range>);
static_assert(!Streamable<app::Quiet>, "no operator<< without asking for it");

struct Row {
    int line;
    int number;
    double real;
    const char* text;
};

TEST(OstreamPrint, WritesWhatPrintfWrites) {
    const Row rows[] = {
        {__LINE__, 0, 0.5, ""},
        {__LINE__, -17, 3.25, "h\xc3\xa9llo"},
        {__LINE__, 123456789, -1e6, "text"},
    };
    for (const Row& row : rows) {
        std::ostringstream stream;
        stream << "<";
        print(stream, "[{:>6}] [{:.2}] [{:<5}]"_fmt, row.number, row.real, row.text);
        char expected[128];
        std::snprintf(expected, sizeof expected, "<[%6d] [%.2f] [%-5s]", row.number, row.real, row.text);
        EXPECT_EQ(stream.str(), expected) << "row at line " << row.line;
        EXPECT_TRUE(stream.good());
    }
}

TEST(OstreamPrint, OperatorWritesTheDisplayForm) {
    std::ostringstream stream;
    stream << app::Range{-3, 3} << " and " << 7 << ' ' << app::Range{0, 1};
    EXPECT_EQ(stream.str(), "(-3, 3) and 7 (0, 1)");
}

TEST(OstreamPrint, OperatorFromANamespaceWithItsOwnOperators) {
    EXPECT_EQ(shop::receipt(shop::Price{1205}), "label: 12.05");
    std::ostringstream stream;
    stream << shop::Price{7};
    EXPECT_EQ(stream.str(), "0.07");
}

// A stream buffer that takes `room` bytes and refuses the rest.
class NarrowBuffer : public std::streambuf {
public:
    explicit NarrowBuffer(std::size_t room) : room_{room} {}
    std::string text;

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (text.size() >= room_) return traits_type::eof();
        text += traits_type::to_char_type(c);
        return c;
    }

private:
    std::size_t room_;
};

TEST(OstreamPrint, ARefusingBufferSetsBadbit) {
    NarrowBuffer buffer{5};
    std::ostream stream{&buffer};
    print(stream, "{}-{}"_fmt, 1234, 5678);
    EXPECT_TRUE(stream.bad());
    EXPECT_EQ(buffer.text, "1234-");
    // A stream in a failed state writes nothing more.
    NarrowBuffer unused{100};
    stream.rdbuf(&unused);
    stream.setstate(std::ios_base::badbit);
    print(stream, "never"_fmt);
    EXPECT_EQ(unused.text, "");
}

TEST(OstreamPrint, AFailingFormSetsFailbit) {
    std::ostringstream stream;
    print(stream, "a{}b"_fmt, app::Broken{});
    EXPECT_TRUE(stream.fail());
    EXPECT_FALSE(stream.bad());
    EXPECT_EQ(stream.str(), "ahalf");
}

TEST(OstreamPrint, TheExceptionMaskThrowsAfterTheRendering) {
    NarrowBuffer buffer{2};
    std::ostream stream{&buffer};
    stream.exceptions(std::ios_base::badbit);
    EXPECT_THROW(print(stream, "{}"_fmt, 12345), std::ios_base::failure);
    EXPECT_EQ(buffer.text, "12");
}

TEST(OstreamPrint, EveryKindOfFormatString) {
    std::ostringstream stream;
    print(stream, "{}|{:>4x}|", 12, 255u);
    print(stream, runtime("{}|{:>4x}|"), 12, 255u);
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.str(), "12|  ff|12|  ff|");
}

// A fault of a run-time string is a failure of the stream, as a failing form is; nothing of the
// message is written, and an exception mask throws it.
TEST(OstreamPrint, ARunTimeStringsFaultSetsFailbit) {
    std::ostringstream stream;
    stream << "kept";
    print(stream, runtime("ab{:x}"), "text");
    EXPECT_TRUE(stream.fail());
    EXPECT_FALSE(stream.bad());
    EXPECT_EQ(stream.str(), "kept");
    std::ostringstream throwing;
    throwing.exceptions(std::ios_base::failbit);
    EXPECT_THROW(print(throwing, runtime("{} {}"), 1), std::ios_base::failure);
    EXPECT_EQ(throwing.str(), "");
}

// print_line is print with a line feed after the message: no flush (a line feed, never std::endl),
// and a faulty run-time string writes nothing at all, its line feed included.
TEST(OstreamPrintLine, EndsEachMessageWithALineFeed) {
    std::ostringstream stream;
    print_line(stream, "{}|{:>4x}"_fmt, 12, 255u);
    print_line(stream, "{}|{:>4x}", 12, 255u);
    print_line(stream, runtime("{}|{:>4x}"), 12, 255u);
    print_line(stream, "{}", app::Range{1, 2});
    EXPECT_TRUE(stream.good());
    EXPECT_EQ(stream.str(), "12|  ff\n12|  ff\n12|  ff\n(1, 2)\n");
    print_line(stream, runtime("ab{:x}"), "text");
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(stream.str(), "12|  ff\n12|  ff\n12|  ff\n(1, 2)\n");
    std::ostringstream failing;
    print_line(failing, "a{}b"_fmt, app::Broken{});
    EXPECT_TRUE(failing.fail());
    EXPECT_EQ(failing.str(), "ahalf") << "a failed rendering ends the message before its line feed";
}

TEST(OstreamPrint, TheStreamWidthIsConsumed) {
    std::ostringstream stream;
    stream.width(10);
    print(stream, "{}"_fmt, 1);
    EXPECT_EQ(stream.width(), 0);
    stream << 2;
    EXPECT_EQ(stream.str(), "12");
}

}  // namespace
}  // namespace pexora
