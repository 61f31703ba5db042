// The presentation types and flags that C++ programmers bring from the standard formatting
// grammar, against independent references: the C library's printf conversions for integers
// and floats, std::to_chars for hexadecimal floating point, and the standard's own examples.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/options/options_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

struct Row {
    int line;
    std::string got;
    std::string expected;
};

void check(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

// What printf writes for one conversion of one value.
template <class... Ts>
std::string printf_text(const char* conversion, Ts... values) {
    char text[2048];
    const int n = std::snprintf(text, sizeof text, conversion, values...);
    return std::string(text, std::size_t(n));
}

constexpr long long integer_values[] = {0,
                                        7,
                                        -7,
                                        42,
                                        -300,
                                        123456789,
                                        std::numeric_limits<long long>::min(),
                                        std::numeric_limits<long long>::max()};

// `{:<spec>d}` of every integer value against printf's `%<conversion>lld`.
template <FixedString S>
void integers_as_printf(int line, FormatString<S> spec, const char* conversion) {
    for (const long long v : integer_values) {
        EXPECT_EQ(format(spec, v), printf_text(conversion, v)) << "row at line " << line << ", value " << v;
    }
}

TEST(StdGrammar, DecimalIntegersAsPrintf) {
    integers_as_printf(__LINE__, "{:d}"_fmt, "%lld");
    integers_as_printf(__LINE__, "{: d}"_fmt, "% lld");
    integers_as_printf(__LINE__, "{:+d}"_fmt, "%+lld");
    integers_as_printf(__LINE__, "{:8d}"_fmt, "%8lld");
    integers_as_printf(__LINE__, "{:<8d}"_fmt, "%-8lld");
    integers_as_printf(__LINE__, "{:08d}"_fmt, "%08lld");
    integers_as_printf(__LINE__, "{: 08d}"_fmt, "% 08lld");
    integers_as_printf(__LINE__, "{:+08}"_fmt, "%+08lld");
    integers_as_printf(__LINE__, "{: 25}"_fmt, "% 25lld");
    integers_as_printf(__LINE__, "{:< 12}"_fmt, "%- 12lld");
    // printf's `-` with `0` pads with spaces on the right, as an explicit alignment does here.
    integers_as_printf(__LINE__, "{:<012}"_fmt, "%-012lld");
}

TEST(StdGrammar, DecimalAndTextTypesAreTheDisplayForms) {
    const unsigned char byte = 200;
    const signed char small = -128;
    const char* c_text = "h\u00e9llo";
    const std::string text = "abc";
    check({
        {__LINE__, format("{:d} {:d} {:d}"_fmt, byte, small, 18446744073709551615ull),
         "200 -128 18446744073709551615"},
        {__LINE__, format("[{:*^7d}] [{:x<4d}]"_fmt, -5, 3), "[**-5***] [3xxx]"},
        {__LINE__, format("{:s} {:s} {:s} {:s}"_fmt, true, false, "lit", text), "true false lit abc"},
        {__LINE__, format("[{:>7s}] [{:.2s}] [{:*^9.3s}]"_fmt, c_text, c_text, std::string_view{"xyzw"}),
         "[  h\u00e9llo] [h\u00e9] [***xyz***]"},
        {__LINE__, format("[{:6s}] [{:>6s}]"_fmt, true, false), "[true  ] [ false]"},
    });
}

TEST(StdGrammar, SpaceSignOnNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    check({
        {__LINE__, format("[{: }] [{: }] [{: }]"_fmt, 1.5, -1.5, 0.0), "[ 1.5] [-1.5] [ 0]"},
        {__LINE__, format("[{: }] [{: }] [{: }]"_fmt, nan, inf, -inf), "[ NaN] [ inf] [-inf]"},
        {__LINE__, format("[{: 08.2}] [{: e}] [{: ?}]"_fmt, 3.14159, 1500.0, 2.0),
         "[ 0003.14] [ 1.5e3] [ 2.0]"},
        {__LINE__, format("[{: x}] [{: #o}] [{: b}] [{: x?}]"_fmt, 255, 8, -5, 255),
         "[ ff] [ 010] [-101] [ ff]"},
        {__LINE__, format("[{:+}] [{: 6}] [{:<+6}]"_fmt, nan, nan, nan), "[+NaN] [   NaN] [+NaN  ]"},
        {__LINE__, format("[{:06}] [{:+06}] [{:*<06}]"_fmt, inf, nan, -inf), "[   inf] [  +NaN] [-inf**]"},
    });
}

TEST(StdGrammar, ZeroFlagGivesWayToAnAlignment) {
    check({
        {__LINE__, format("[{:<05}] [{:>05}] [{:^05}] [{:05}]"_fmt, -3, -3, -3, -3),
         "[-3   ] [   -3] [ -3  ] [-0003]"},
        {__LINE__, format("[{:*<#08x}] [{:#08x}]"_fmt, 255, 255), "[0xff****] [0x0000ff]"},
        {__LINE__, format("[{:<08.2}] [{:08.2}]"_fmt, -2.5, -2.5), "[-2.50   ] [-0002.50]"},
    });
}

TEST(StdGrammar, TupleOfOneFieldHasNoComma) {
    const std::tuple<int> one{1};
    const std::tuple<std::string_view> one_text{"a"};
    const std::tuple<int, int> two{1, 2};
    const std::tuple<std::tuple<int>> nested{std::tuple<int>{7}};
    check({
        {__LINE__, format("{:?}"_fmt, one), "(1)"},
        {__LINE__, format("{:?}"_fmt, one_text), "(\"a\")"},
        {__LINE__, format("{:?}"_fmt, two), "(1, 2)"},
        {__LINE__, format("{:?}"_fmt, nested), "((7))"},
        {__LINE__, format("{:>3?}"_fmt, one), "(  1)"},
        {__LINE__, format("{:#?}"_fmt, one), "(\n    1,\n)"},
        // A program type's one-field tuple through debug_tuple keeps its comma.
        {__LINE__, format("{:?}"_fmt, option_tests::Single{5}), "(5,)"},
    });
}

}  // namespace
}  // namespace pexora
