#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"
#include "tests/support/typed_every_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using testing::render;

std::string printf_text(const char* format, int width, int precision, double value) {
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, format, width, precision, value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// A width and a precision from arguments render as the C library's `*` does.
TEST(DynamicCount, WidthAndPrecisionAsPrintfStar) {
    const double values[] = {0.0, -2.5, 3.14159, 1e10, -1.0 / 3.0};
    for (const double v : values) {
        for (const int width : {0, 1, 7, 12, 40}) {
            for (const int precision : {0, 1, 3, 9}) {
                EXPECT_EQ(render(format_args("{:{}.{}}"_fmt, v, width, precision)),
                          printf_text("%*.*f", width, precision, v))
                    << v << " " << width << " " << precision;
                EXPECT_EQ(render(format_args("{0:<{1}.{2}}|"_fmt, v, width, precision)),
                          printf_text("%-*.*f", width, precision, v) + "|")
                    << v << " " << width << " " << precision;
            }
        }
    }
}

// Every standard integer type can give a count, and a stated position can be reused.
TEST(DynamicCount, AnyIntegerTypeAndStatedPositions) {
    const signed char small = 5;
    const unsigned short ushort = 6;
    const long long big = 7;
    const unsigned long long ubig = 3;
    EXPECT_EQ(render(format_args("[{:{}}]"_fmt, 1, small)), "[    1]");
    EXPECT_EQ(render(format_args("[{:>{}}]"_fmt, "ab", ushort)), "[    ab]");
    EXPECT_EQ(render(format_args("[{:*^{}}]"_fmt, 'x', big)), "[***x***]");
    EXPECT_EQ(render(format_args("[{:.{}}]"_fmt, "abcdef", ubig)), "[abc]");
    EXPECT_EQ(render(format_args("[{1:{0}}] [{2:{0}}] [{:{0}}]"_fmt, small, 1, 2, 3)),
              "[    1] [    2] [    3]");
    EXPECT_EQ(render(format_args("[{0:{1}}] [{0:{2}}]"_fmt, 9, 2, 3)), "[ 9] [  9]");
}

// A count in the string and one from an argument of the same value render alike, with every
// option that pads or cuts.
TEST(DynamicCount, SameAsTheWrittenCount) {
    const int eight = 8, two = 2;
    EXPECT_EQ(render(format_args("{:+0{}}"_fmt, 42, eight)), render(format_args("{:+08}"_fmt, 42)));
    EXPECT_EQ(render(format_args("{:#0{}x}"_fmt, 255, eight)), render(format_args("{:#08x}"_fmt, 255)));
    EXPECT_EQ(render(format_args("{:\u2192^{}.{}?}"_fmt, "h\u00e9llo", eight, two)),
              render(format_args("{:\u2192^8.2?}"_fmt, "h\u00e9llo")));
    EXPECT_EQ(render(format_args("{:>{}e}"_fmt, 1.5e-5, eight)), render(format_args("{:>8e}"_fmt, 1.5e-5)));
}

// A negative count or one over 65535 makes its placeholder fail: the rendering stops there.
TEST(DynamicCount, OutOfRangeFailsWithoutWriting) {
    struct Case {
        int line;
        long long width;
        long long precision;
        bool renders;
    };
    const Case cases[] = {
        {__LINE__, 0, 0, true},
        {__LINE__, 65535, 65535, true},
        {__LINE__, -1, 0, false},
        {__LINE__, 0, -1, false},
        {__LINE__, 65536, 0, false},
        {__LINE__, 0, 65536, false},
        {__LINE__, std::numeric_limits<long long>::min(), 0, false},
        {__LINE__, 0, std::numeric_limits<long long>::max(), false},
    };
    for (const Case& c : cases) {
        testing::RecordingSink sink;
        const Result r = write(sink, format_args("a{:{}.{}}b"_fmt, 1.5, c.width, c.precision));
        EXPECT_EQ(r.is_error(), !c.renders) << c.line;
        if (!c.renders) {
            EXPECT_EQ(sink.text(), "a") << c.line;
        }
        // The typed rendering fails at the same piece, after the same calls.
        (void)testing::render_typed_on_every_sink("a{:{}.{}}b"_fmt, 1.5, c.width, c.precision);
    }
    const unsigned long long huge = std::numeric_limits<unsigned long long>::max();
    EXPECT_EQ(render(format_args("{:{}}"_fmt, 1, huge)), "<FormatError>");
    EXPECT_EQ(formatted_size("{:{}}|"_fmt, 1, -3), 0u);
}

}  // namespace
}  // namespace pexora
