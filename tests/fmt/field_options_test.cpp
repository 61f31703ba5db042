// Every field of a composite debug form renders under the options the composite was given,
// whatever an earlier field's form did to the formatter it was handed.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

// A value whose debug form changes its formatter's options (to a width of 9, the alternate
// layout and upper-case hexadecimal) before writing "m".
struct Meddler {
    bool operator<(const Meddler&) const { return false; }
};

}  // namespace

template <>
struct Debug<Meddler> {
    static Result fmt(const Meddler&, Formatter& f) {
        f.set_options(FormattingOptions{}.with_width(9).with_alternate(true).with_debug_upper_hex(true));
        return f.write_str("m");
    }
};

namespace {

using namespace pexora::literals;
using testing::RecordingSink;

struct FieldCase {
    int line;
    std::string rendered;
    std::string_view expected;
};

// Under `{:>3?}` every field after the meddler is still right-aligned in three columns; under
// `{:x?}` still lower-case hexadecimal; under `{:?}` still without width or pretty layout.
TEST(FieldOptions, AFieldCannotChangeTheOptionsOfTheFieldsAfterIt) {
    const Meddler m;
    const std::vector<Meddler> meddlers{m};
    const std::map<Meddler, int> keyed{{m, 255}};
    const FieldCase cases[] = {
        {__LINE__, testing::render(format_args("{:>3?}"_fmt, std::pair{m, 1})), "(m,   1)"},
        {__LINE__, testing::render(format_args("{:x?}"_fmt, std::tuple{m, 255, 171})), "(m, ff, ab)"},
        {__LINE__,
         testing::render(format_args("{:>3?}"_fmt, std::vector<std::pair<Meddler, int>>{{m, 1}, {m, 2}})),
         "[(m,   1), (m,   2)]"},
        {__LINE__, testing::render(format_args("{:?}"_fmt, keyed)), "{m: 255}"},
        {__LINE__, testing::render(format_args("{:x?}"_fmt, keyed)), "{m: ff}"},
        {__LINE__, testing::render(format_args("{:?} {:?}"_fmt, meddlers, 7)), "[m] 7"},
        {__LINE__, testing::render(format_args("{:#?}"_fmt, std::pair{m, 12})), "(\n    m,\n    12,\n)"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.rendered, c.expected) << c.line;
}

TEST(FieldOptions, RecordFieldsAndTheCompositeItself) {
    const Meddler m;
    RecordingSink sink;
    Formatter f{sink, FormattingOptions{}.with_width(3)};
    ASSERT_TRUE(debug_struct(f, "R", {field("a", m), field("b", 1)}));
    ASSERT_TRUE(debug_tuple(f, "T", m, 2));
    EXPECT_EQ(sink.text(), "R { a: m, b:   1 }T(m,   2)");
    // The composite's own formatter keeps the options it had.
    EXPECT_EQ(f.width(), std::optional<std::uint16_t>{3});
    EXPECT_FALSE(f.alternate());
}

}  // namespace
}  // namespace pexora
