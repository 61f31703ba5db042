// Options set by hand on `Piece::placeholder` behave as the same options written in a format
// string, and a sweep of hand-built options over integers and texts agrees with a small
// reference built from the rules (pad to the width in scalar values, numbers right-aligned and
// texts left-aligned by default, the odd fill character on the right, zeros after the sign).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/options/options_fixtures.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using namespace pexora::option_tests;
using testing::RecordingSink;
using Calls = std::vector<std::string>;

// The starting point for all hand-built options. It is constant, so the `with_` calls chained on
// it yield new values and leave it unchanged.
constexpr FormattingOptions none{};

// Returns the separate writes and not the joined text, so callers can also compare how the output
// is split. A failed write is reported here.
Calls calls_of(const Arguments& message) {
    RecordingSink sink;
    EXPECT_TRUE(write(sink, message));
    return sink.calls;
}

// Renders `value` through a hand-built one-placeholder template.
template <class T>
Calls hand_built_calls(const T& value, FormattingOptions options, bool debug) {
    // The angle brackets mark where the padded value begins and ends, so fill on either side shows
    // up in a comparison.
    const Piece pieces[] = {Piece::literal("<"), Piece::placeholder(options), Piece::literal(">")};
    // The choice must be made with `if constexpr`, because `new_display` is only meant for types
    // with a display form. For a type such as `Deep` that branch is dropped, and the debug form is
    // used whatever `debug` says.
    const Argument args[] = {[&] {
        if constexpr (Displayable<T>) {
            if (!debug) return Argument::new_display(value);
        }
        return Argument::new_debug(value);
    }()};
    // Rendering finishes before the function returns, while the local arrays `pieces` and `args`
    // still exist.
    return calls_of(Arguments::new_(pieces, args));
}

// Each case writes the same options twice, once as a format string and once by `with_` calls, and
// expects identical sequences of calls, not just equal text. The stored line number leads a
// failure report back to its case.
TEST(HandBuiltOptions, SameCallsAsFormatStrings) {
    const MinMax range{-1, 14};
    const Deep deep{{7}};
    const std::string_view text = "h\u00e9llo";
    struct Case {
        int line;
        Calls from_format_string;
        Calls hand_built;
    } cases[] = {
        {__LINE__, calls_of(format_args("<{:>6}>"_fmt, -42)),
         hand_built_calls(-42, none.with_align(Alignment::right).with_width(6), false)},
        {__LINE__, calls_of(format_args("<{:\u00e9^7}>"_fmt, 42)),
         hand_built_calls(42, none.with_fill(U'\u00e9').with_align(Alignment::center).with_width(7), false)},
        {__LINE__, calls_of(format_args("<{:+08}>"_fmt, std::int64_t{-9})),
         hand_built_calls(std::int64_t{-9}, none.with_sign_plus().with_sign_aware_zero_pad().with_width(8),
                          false)},
        {__LINE__, calls_of(format_args("<{:+}>"_fmt, std::uint64_t{9})),
         hand_built_calls(std::uint64_t{9}, none.with_sign_plus(), false)},
        {__LINE__, calls_of(format_args("<{:#010x?}>"_fmt, -255)),
         hand_built_calls(
             -255, none.with_alternate().with_sign_aware_zero_pad().with_width(10).with_debug_lower_hex(),
             true)},
        {__LINE__, calls_of(format_args("<{:X?}>"_fmt, 48879u)),
         hand_built_calls(48879u, none.with_debug_upper_hex(), true)},
        {__LINE__, calls_of(format_args("<{:*<9.3}>"_fmt, text)),
         hand_built_calls(
             text, none.with_fill(U'*').with_align(Alignment::left).with_width(9).with_precision(3), false)},
        {__LINE__, calls_of(format_args("<{:>4?}>"_fmt, range)),
         hand_built_calls(range, none.with_align(Alignment::right).with_width(4), true)},
        {__LINE__, calls_of(format_args("<{:#?}>"_fmt, deep)),
         hand_built_calls(deep, none.with_alternate(), true)},
        {__LINE__, calls_of(format_args("<{:>#3x?}>"_fmt, range)),
         hand_built_calls(
             range, none.with_align(Alignment::right).with_alternate().with_width(3).with_debug_lower_hex(),
             true)},
    };
    for (const Case& c : cases) {
        // Two empty records would compare equal, so this makes sure that something was written.
        EXPECT_FALSE(c.from_format_string.empty()) << "line " << c.line;
        EXPECT_EQ(c.from_format_string, c.hand_built) << "line " << c.line;
    }
}

// The constructor copies from `bytes` only after both arguments are evaluated, so `encode_utf8`
// has filled the buffer by then.
std::string utf8(char32_t c) {
    char bytes[max_utf8_length];
    return std::string(bytes, encode_utf8(c, bytes));
}

// Takes a string because a fill character may need up to four bytes in UTF-8. A count of zero
// gives an empty string.
std::string repeat(const std::string& piece, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += piece;
    return out;
}

// The text of `sign + digits` laid out by the rules; `fallback` for an unspecified alignment.
std::string reference_pad(const std::string& sign, const std::string& body, std::size_t body_scalars,
                          const FormattingOptions& o, Alignment fallback) {
    // The sign is empty or one ASCII character, so its byte count is also its scalar count. The
    // body may be multi-byte, so its caller passes the count.
    const std::size_t length = sign.size() + body_scalars;
    const std::size_t width = o.width().value_or(0);
    // The comparison comes first because the subtraction is unsigned and would wrap for a text
    // longer than the width.
    const std::size_t padding = width > length ? width - length : 0;
    // `0` pads with zeros only where no alignment asks for the fill.
    if (o.sign_aware_zero_pad() && o.align() == Alignment::unspecified) {
        // The zeros go between sign and digits: "-" and "42" at width 6 give "-00042".
        return sign + std::string(padding, '0') + body;
    }
    const Alignment align = o.align() == Alignment::unspecified ? fallback : o.align();
    // Centring rounds down on the left: with padding 5, two fill characters go before the text and
    // three after it.
    const std::size_t before = align == Alignment::left    ? 0
                               : align == Alignment::right ? padding
                                                           : padding / 2;
    return repeat(utf8(o.fill()), before) + sign + body + repeat(utf8(o.fill()), padding - before);
}

// Joins recorded calls into the final text, dropping the five-character "char:" mark of
// single-character writes. A text write that itself began with "char:" would be cut short; the
// swept values contain none.
std::string text_of(const Calls& calls) {
    std::string all;
    for (const std::string& call : calls)
        all += call.starts_with("char:") ? call.substr(5) : call;
    return all;
}

// Every combination of these options, widths absent and 0 to 24 included.
std::vector<FormattingOptions> option_sweep(bool numbers) {
    std::vector<FormattingOptions> all;
    const Alignment aligns[] = {Alignment::unspecified, Alignment::left, Alignment::right, Alignment::center};
    // These fills take one, one, two and four bytes in UTF-8, so a width counted in bytes would
    // give wrong padding.
    for (const char32_t fill : {U' ', U'*', U'\u00e9', U'\U0001F600'}) {
        for (const Alignment align : aligns) {
            // -1 stands for no width at all, which is kept apart from an explicit width of 0.
            for (int width = -1; width <= 24; ++width) {
                // The three low bits switch plus sign, zero padding and space sign, giving 8
                // combinations for numbers. Texts use only 0, all off. That makes 4 * 4 * 26 * 8 =
                // 3328 option sets for numbers and 416 for texts.
                for (int flags = 0; flags < (numbers ? 8 : 1); ++flags) {
                    FormattingOptions o = none.with_fill(fill).with_align(align);
                    if (width >= 0) o = o.with_width(std::uint16_t(width));
                    all.push_back(o.with_sign_plus((flags & 1) != 0)
                                      .with_sign_aware_zero_pad((flags & 2) != 0)
                                      .with_sign_space((flags & 4) != 0));
                }
            }
        }
    }
    return all;
}

template <class T>
void sweep_integer(T value) {
    const bool negative = value < 0;
    using U = std::make_unsigned_t<T>;
    // Negating in the unsigned type avoids signed overflow at the minimum: for std::int32_t it
    // gives 2147483648.
    const std::string digits = std::to_string(negative ? U(0) - U(value) : U(value));
    for (const FormattingOptions& o : option_sweep(true)) {
        // A minus always wins, and plus takes precedence over space when both flags are set.
        const std::string sign = negative ? "-" : o.sign_plus() ? "+" : o.sign_space() ? " " : "";
        const std::string expected =
            "<" + reference_pad(sign, digits, digits.size(), o, Alignment::right) + ">";
        // ASSERT leaves only this function, so the first mismatch ends the sweep for this value
        // and the caller goes on with the next.
        ASSERT_EQ(text_of(hand_built_calls(value, o, false)), expected)
            << value << " fill U+" << std::hex << std::uint32_t(o.fill()) << std::dec << " align "
            << int(o.align()) << " width " << o.width().value_or(0) << " flags " << o.flags();
        // For integers the debug form must follow the same layout rules as the display form.
        ASSERT_EQ(text_of(hand_built_calls(value, o, true)), expected) << value;
    }
}

TEST(OptionSweep, IntegersAgreeWithTheReference) {
    for (const std::int32_t v : {0, 7, -7, 42, -300, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()}) {
        sweep_integer(v);
    }
    for (const std::int64_t v : {std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max()}) {
        sweep_integer(v);
    }
    for (const std::uint32_t v : {0u, std::numeric_limits<std::uint32_t>::max()})
        sweep_integer(v);
    for (const std::uint64_t v : {std::uint64_t{10}, std::numeric_limits<std::uint64_t>::max()})
        sweep_integer(v);
}

// The first `count` scalar values of `text`, and how many scalar values that is.
std::pair<std::string, std::size_t> reference_truncate(std::string_view text,
                                                       std::optional<std::uint16_t> count) {
    std::string kept;
    std::size_t scalars = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Scalar c = decode_utf8_strict(text.substr(i));
        // Tested before appending, so a count of 0 keeps nothing.
        if (count && scalars == *count) break;
        kept += text.substr(i, c.length);
        ++scalars;
        // Moves on by the byte length of the decoded scalar. The input must be valid UTF-8, as the
        // texts below are, for the walk to stay on character boundaries.
        i += c.length;
    }
    return {kept, scalars};
}

TEST(OptionSweep, TextsAgreeWithTheReference) {
    // The last text has a combining accent after its "e". The two count as separate scalar values,
    // so a precision of 1 cuts between them.
    for (const std::string_view text : {"", "a", "h\u00e9\u00e9", "\U0001F600x", "e\u0301\u2192z"}) {
        for (FormattingOptions o : option_sweep(false)) {
            // -1 must come first: it tests `o` before any precision is set, and later rounds
            // overwrite the one before. The longest text has four scalar values, so 5 also covers
            // a precision beyond the end.
            for (int precision = -1; precision <= 5; ++precision) {
                if (precision >= 0) o = o.with_precision(std::uint16_t(precision));
                const auto [kept, scalars] = reference_truncate(text, o.precision());
                // Padding is measured after the cut: three scalar values with precision 2 and
                // width 5 leave two and get three fill characters.
                const std::string expected = "<" + reference_pad("", kept, scalars, o, Alignment::left) + ">";
                ASSERT_EQ(text_of(hand_built_calls(text, o, false)), expected)
                    << text << " width " << o.width().value_or(0) << " precision " << precision;
            }
        }
    }
}

}  // namespace
}  // namespace pexora
