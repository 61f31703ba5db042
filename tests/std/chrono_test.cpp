// Durations, system-clock time points and std::tm: against the standard library's own stream
// output for durations, and against gmtime_r and strftime for calendar conversions.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <random>
#include <ratio>
#include <sstream>
#include <string>

#include "pexora/fmt/chrono.hpp"
#include "tests/forms/forms_fixtures.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using namespace std::chrono_literals;
using form_tests::check;
using form_tests::show;
namespace chrono = std::chrono;

// One format string written three ways, as a `_fmt` string, a plain literal and a run-time
// string: the three must write the same text, and the run-time one must find no fault in it.
template <FixedString S, class... Ts>
std::string in_every_kind(const Ts&... values) {
    // The three texts are compared with each other here, and the compiled one is returned so the
    // caller can compare it with a literal. EXPECT rather than ASSERT lets all the comparisons
    // report before the value is returned.
    const std::string compiled = show(FormatString<S>{}, values...);
    EXPECT_EQ(testing::render(format_args(S.chars, values...)), compiled) << S.view();
    const FormattedText run = format(runtime(S.view()), values...);
    EXPECT_FALSE(run.fault.has_value()) << S.view();
    EXPECT_EQ(run.text, compiled) << S.view();
    return compiled;
}

// The reference text for a duration comes from the C++20 stream operator. Each call uses a fresh
// stream, so the default flags and precision of six hold whatever was written before.
template <class D>
std::string streamed(const D& d) {
    std::ostringstream out;
    out << d;
    return out.str();
}

// The caller passes its own `__LINE__`, because a failure inside this helper would otherwise be
// reported at the same two lines for every row. The debug form must equal the display form: a
// duration gets no quotes or wrapper.
template <class D>
void expect_as_streamed(int line, const D& d) {
    EXPECT_EQ(show("{}"_fmt, d), streamed(d)) << "row at line " << line;
    EXPECT_EQ(show("{:?}"_fmt, d), streamed(d)) << "row at line " << line;
}

TEST(DurationForm, UnitsAndCountsAsTheStreamWritesThem) {
    expect_as_streamed(__LINE__, 42ms);
    expect_as_streamed(__LINE__, -42ms);
    expect_as_streamed(__LINE__, 0s);
    // The standard lets a library write this unit as "us" or with the micro sign. The option rows
    // in the next test expect the micro sign, so this row agrees with them only where the stream
    // writes it too.
    expect_as_streamed(__LINE__, 3us);
    expect_as_streamed(__LINE__, 7ns);
    // Counts are not carried into a larger unit: this stays "90min", and the next row stays "25h".
    expect_as_streamed(__LINE__, 90min);
    expect_as_streamed(__LINE__, 25h);
    expect_as_streamed(__LINE__, chrono::days{3});
    expect_as_streamed(__LINE__, chrono::duration<long long, std::atto>{5});
    expect_as_streamed(__LINE__, chrono::duration<long long, std::femto>{5});
    expect_as_streamed(__LINE__, chrono::duration<long long, std::pico>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::centi>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::deci>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::deca>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::hecto>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::kilo>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::mega>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::giga>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::tera>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::peta>{5});
    expect_as_streamed(__LINE__, chrono::duration<int, std::exa>{5});
    // Periods with no suffix of their own, and one that is not reduced (2/4 is 1/2).
    expect_as_streamed(__LINE__, chrono::duration<int, std::ratio<2, 3>>{5});
    // A whole-number period shows only its numerator, "3[120]s", without a "/1".
    expect_as_streamed(__LINE__, chrono::duration<int, std::ratio<120>>{3});
    // `duration::period` is the reduced ratio, so the text is "9[1/2]s" and not "9[2/4]s".
    expect_as_streamed(__LINE__, chrono::duration<int, std::ratio<2, 4>>{9});
    // Weeks have no suffix in the standard's list, unlike days, so they fall back to the ratio in
    // seconds: "2[604800]s". Years do the same with 31556952.
    expect_as_streamed(__LINE__, chrono::weeks{2});
    expect_as_streamed(__LINE__, chrono::years{1});
    // The count must print as the unsigned number 65535; read as a signed 16-bit value it would be
    // -1.
    expect_as_streamed(__LINE__, chrono::duration<unsigned short, std::milli>{65535});
    // This count has no positive counterpart in 64 bits, so writing it by negating first and then
    // printing the digits would overflow.
    expect_as_streamed(__LINE__, chrono::nanoseconds{std::numeric_limits<std::int64_t>::min()});
    // Floating-point counts: six significant digits, as %g.
    expect_as_streamed(__LINE__, chrono::duration<double>{1.5});
    // Seven digits do not fit in six significant ones, so this row switches to an exponent,
    // "1.23457e+06s". The row below stays in plain notation, because its exponent of -4 is the
    // last one %g writes that way.
    expect_as_streamed(__LINE__, chrono::duration<double>{1234567.0});
    expect_as_streamed(__LINE__, chrono::duration<double, std::milli>{0.000125});
    expect_as_streamed(__LINE__, chrono::duration<float, std::micro>{-2.25f});
    expect_as_streamed(__LINE__, chrono::duration<double, std::ratio<1, 3>>{1.0 / 3});
}

TEST(DurationForm, OptionsAndConversions) {
    check({
        {__LINE__, in_every_kind<"[{:>6}]">(42ms), "[  42ms]"},
        {__LINE__, in_every_kind<"[{:6}]">(42ms), "[42ms  ]"},
        {__LINE__, in_every_kind<"[{:*^7}]">(3us), "[**3\u00b5s**]"},
        {__LINE__, in_every_kind<"{:.2}">(chrono::duration<double>{1.5}), "1.50s"},
        {__LINE__, in_every_kind<"{:.0}">(chrono::duration<double, std::milli>{2.5}), "2ms"},
        {__LINE__, in_every_kind<"{:%Q}">(42ms), "42"},
        {__LINE__, in_every_kind<"{:%q}">(42ms), "ms"},
        {__LINE__, in_every_kind<"{:%Q %q}">(chrono::duration<int, std::ratio<2, 3>>{5}), "5 [2/3]s"},
        {__LINE__, in_every_kind<"{:%Q}">(chrono::duration<double>{1234567.0}), "1234567"},
        {__LINE__, in_every_kind<"{:.3%Q}">(chrono::duration<double>{0.5}), "0.500"},
        {__LINE__, in_every_kind<"{:>9%Q%%%n%t}">(7s), "     7%\n\t"},
        {__LINE__, in_every_kind<"took {:%Q} {:%q}">(5min, 5min), "took 5 min"},
    });
    // Precision belongs to the floating-point count, so an integer duration does not honour it.
    // The run-time counterpart is the `option_ignored` fault checked at the end of the last test.
    static_assert(!Display<chrono::seconds>::honoured_options.contains(Option::precision));
    static_assert(Display<chrono::duration<double>>::honoured_options.contains(Option::precision));
    static_assert(!Display<chrono::seconds>::honoured_options.contains(Option::sign_plus));
}

// The text of `time` under `conversions` as strftime writes it from gmtime_r's fields.
std::string strftime_text(std::time_t time, const char* conversions) {
    std::tm fields{};
    // gmtime_r returns null when the year does not fit in `tm_year`; the zeroed fields would then
    // give a meaningless reference text, so the failure is reported here.
    EXPECT_NE(gmtime_r(&time, &fields), nullptr);
    char text[256];
    // strftime returns 0 when the text does not fit, so an overlong result would come back as an
    // empty string, not a shortened one. The longest input, `all_conversions`, needs fewer than
    // 200 characters in the C locale.
    const std::size_t n = std::strftime(text, sizeof text, conversions, &fields);
    return std::string(text, n);
}

// Every conversion the C library and this one share, in one string. (%Z is left out: the C
// library names UTC "GMT".)
constexpr const char* all_conversions =
    "%Y|%y|%C|%m|%b|%h|%B|%d|%e|%j|%a|%A|%u|%w|%U|%W|%H|%I|%p|%M|%S|%F|%T|%R|%D|%x|%r|%X|%c|%z|%%|%n|%t";

TEST(TimePointForm, RandomTimesAgainstStrftime) {
    // From 1000-01-01 (where strftime's %Y still has four digits) to 9999-12-31.
    constexpr std::int64_t first = -30610224000;
    // The last second of the year 9999. One second more needs a five-digit year, which the
    // time-point form refuses.
    constexpr std::int64_t last = 253402300799;
    const unsigned seed = 20240102;
    // The seed is fixed and printed on failure. The engine's sequence is set by the standard but
    // the distribution's is not, so a failing time is reproduced from the seed only with the same
    // standard library; the message therefore gives the time as well.
    std::mt19937_64 random{seed};
    std::uniform_int_distribution<std::int64_t> seconds{first, last};
    for (int k = 0; k < 20000; ++k) {
        // The first two rounds take the exact ends of the range, which a random draw would almost
        // surely miss.
        const std::time_t t = k < 2 ? (k == 0 ? first : last) : seconds(random);
        const chrono::sys_seconds point{chrono::seconds{t}};
        const std::string expected = strftime_text(t, all_conversions);
        // The format string repeats `all_conversions` in the same order, so a conversion added to
        // one must be added to the other. ASSERT ends the test at the first mismatch instead of
        // printing thousands of them.
        ASSERT_EQ(
            show(
                "{:%Y|%y|%C|%m|%b|%h|%B|%d|%e|%j|%a|%A|%u|%w|%U|%W|%H|%I|%p|%M|%S|%F|%T|%R|%D|%x|%r|%X|%c|%z|%%|%n|%t}"_fmt,
                point),
            expected)
            << "time " << t << ", seed " << seed;
        // The same instant is now written from its broken-down fields. Its format stops after %c,
        // so the reference loses its last twelve characters, which are the output of %z, %%, %n
        // and %t with their separators.
        std::tm fields{};
        ASSERT_NE(gmtime_r(&t, &fields), nullptr);
        // A std::tm has every conversion but the time zone's.
        ASSERT_EQ(
            show(
                "{:%Y|%y|%C|%m|%b|%h|%B|%d|%e|%j|%a|%A|%u|%w|%U|%W|%H|%I|%p|%M|%S|%F|%T|%R|%D|%x|%r|%X|%c}"_fmt,
                fields),
            expected.substr(0, expected.size() - std::string("|+0000|%|\n|\t").size()))
            << "time " << t << ", seed " << seed;
    }
}

// `%F %T` of `time` with the fraction of the second as the standard's `hh_mm_ss` splits it
// off (its `fractional_width` digits), the whole seconds written by strftime.
template <class Duration>
std::string default_text(chrono::sys_time<Duration> time) {
    // `floor` rounds down before 1970 too, where a plain `duration_cast` would round towards zero.
    // For -1ms it gives -1s, leaving a fraction of 999ms, so the part after the point is never
    // negative.
    const auto whole = chrono::floor<chrono::seconds>(time);
    std::string text = strftime_text(std::time_t(whole.time_since_epoch().count()), "%F %T");
    // The difference in the common period (a 3/7 s tick less a second is in sevenths).
    using Split = chrono::hh_mm_ss<std::common_type_t<Duration, chrono::seconds>>;
    // Whole seconds have a fractional width of 0 and get no decimal point at all. Milliseconds
    // have 3, ticks of 1/1024 s have 10, and periods with no finite decimal, such as 1/3, fall
    // back to 6.
    if constexpr (Split::fractional_width > 0) {
        const Split split{time - whole};
        char digits[32];
        // The fraction is zero-padded to its full width: nine hundredths give ".09", not ".9". For
        // a third of a second `subseconds()` is cut to 333333 microseconds, so the reference is
        // ".333333" with no rounding. At most a point, 18 digits and the terminator are written,
        // well inside the buffer.
        const int n = std::snprintf(digits, sizeof digits, ".%0*lld", int(Split::fractional_width),
                                    static_cast<long long>(split.subseconds().count()));
        text.append(digits, std::size_t(n));
    }
    return text;
}

// Random time points of `Duration` between the years 1000 and 9999, as far as its count reaches.
template <class Duration>
void expect_default_forms(std::mt19937_64& random, unsigned seed) {
    using P = typename Duration::period;
    using Rep = typename Duration::rep;
    // The bounds are scaled in 128 bits because the product can pass 64: the last second in
    // picoseconds is about 2.5e23, while a 64-bit count ends near 9.2e18.
    constexpr __int128 first_second = -30610224000, last_second = 253402300799;
    // Division truncates towards zero, which raises a negative lower bound and lowers a positive
    // upper one, so rounding cannot let a tick fall outside the years.
    constexpr __int128 low =
        std::max<__int128>(first_second * P::den / P::num, std::numeric_limits<Rep>::min());
    // Fine periods are limited by their count instead of the year: nanoseconds stop in 2262, and
    // 64-bit picoseconds reach only about 106 days either side of 1970.
    constexpr __int128 high =
        std::min<__int128>(last_second * P::den / P::num, std::numeric_limits<Rep>::max());
    // Ticks are drawn as 64-bit integers whatever `Rep` is. The cast back to `Rep` loses nothing,
    // because both bounds were already clamped to its limits.
    std::uniform_int_distribution<std::int64_t> ticks{std::int64_t(low), std::int64_t(high)};
    for (int k = 0; k < 2000; ++k) {
        const chrono::sys_time<Duration> time{Duration{Rep(ticks(random))}};
        ASSERT_EQ(show("{}"_fmt, time), default_text(time))
            << "ticks " << time.time_since_epoch().count() << " of " << P::num << "/" << P::den << ", seed "
            << seed;
    }
}

// One engine serves all the calls, so the values drawn for a duration depend on the calls before
// it. Reordering or removing a row changes the data of the rows after it.
TEST(TimePointForm, RandomDefaultFormsAgainstStrftimeAndHhMmSs) {
    const unsigned seed = 20240103;
    std::mt19937_64 random{seed};
    expect_default_forms<chrono::seconds>(random, seed);
    expect_default_forms<chrono::milliseconds>(random, seed);
    expect_default_forms<chrono::microseconds>(random, seed);
    expect_default_forms<chrono::nanoseconds>(random, seed);
    expect_default_forms<chrono::duration<long long, std::ratio<1, 3>>>(random, seed);
    // A tick longer than a fraction of a second but not a whole number of them: the split is done
    // in sevenths, the common period with seconds.
    expect_default_forms<chrono::duration<long long, std::ratio<3, 7>>>(random, seed);
    expect_default_forms<chrono::duration<long long, std::ratio<1, 1024>>>(random, seed);
    // The only row with a 32-bit count, so the limits of `int` cut the range to about 248 days
    // around 1970.
    expect_default_forms<chrono::duration<int, std::centi>>(random, seed);
    expect_default_forms<chrono::duration<long long, std::pico>>(random, seed);
}

TEST(TimePointForm, DefaultFormAndFractionsOfTheSecond) {
    // Month, day, hour, minute and second are 1 to 5 in order, so two swapped fields would change
    // the text.
    const chrono::sys_seconds noon = chrono::sys_days{chrono::year{2024} / 1 / 2} + 3h + 4min + 5s;
    using thirds = chrono::duration<long long, std::ratio<1, 3>>;
    using eighths = chrono::duration<long long, std::ratio<1, 8>>;
    using hundredths = chrono::duration<long long, std::centi>;
    using atto = chrono::duration<long long, std::atto>;
    using femto = chrono::duration<long long, std::femto>;
    // The period decides the default form: days write only the date, minutes still write ":00",
    // and finer periods add their digits. The fraction's width follows the period, not the value:
    // 7us gives "05.000007". Centring 19 characters in 22 leaves an odd space, which goes to the
    // right. On 2024-12-31 %U and %W differ because the year began on a Monday: its first Monday
    // is 1 January, its first Sunday the 7th.
    check({
        {__LINE__, in_every_kind<"{}">(noon), "2024-01-02 03:04:05"},
        {__LINE__, in_every_kind<"{:?}">(noon), "2024-01-02 03:04:05"},
        {__LINE__, in_every_kind<"{}">(chrono::sys_days{chrono::year{2024} / 1 / 2}), "2024-01-02"},
        {__LINE__,
         in_every_kind<"{}">(chrono::sys_time<chrono::minutes>{chrono::floor<chrono::minutes>(noon)}),
         "2024-01-02 03:04:00"},
        {__LINE__, in_every_kind<"{}">(noon + 250ms), "2024-01-02 03:04:05.250"},
        {__LINE__, in_every_kind<"{:%S}">(noon + 7us), "05.000007"},
        {__LINE__, in_every_kind<"{:%T}">(noon + 123456789ns), "03:04:05.123456789"},
        {__LINE__, in_every_kind<"{:%S}">(chrono::sys_time<thirds>{noon} + thirds{1}), "05.333333"},
        {__LINE__, in_every_kind<"{:%S}">(chrono::sys_time<eighths>{noon} + eighths{3}), "05.375"},
        {__LINE__, in_every_kind<"{:%S}">(chrono::sys_time<hundredths>{noon} + hundredths{9}), "05.09"},
        // %c, %r and %X write whole seconds; %R has none.
        {__LINE__, in_every_kind<"{:%c|%r|%X|%R}">(noon + 250ms),
         "Tue Jan  2 03:04:05 2024|03:04:05 AM|03:04:05|03:04"},
        // Before 1970 a fraction counts up from the whole second below.
        {__LINE__, in_every_kind<"{}">(chrono::sys_time<chrono::milliseconds>{-1ms}),
         "1969-12-31 23:59:59.999"},
        {__LINE__, in_every_kind<"{}">(chrono::sys_time<chrono::hours>{-1h}), "1969-12-31 23:00:00"},
        {__LINE__, in_every_kind<"[{:>12%F}]">(noon), "[  2024-01-02]"},
        {__LINE__, in_every_kind<"[{:*<12%F}]">(noon), "[2024-01-02**]"},
        {__LINE__, in_every_kind<"[{:^22}]">(noon), "[ 2024-01-02 03:04:05  ]"},
        {__LINE__, in_every_kind<"{:%Y-%m-%d}">(chrono::sys_days{chrono::year{0} / 1 / 1}), "0000-01-01"},
        {__LINE__, in_every_kind<"{:%j %U %W %u %w}">(chrono::sys_days{chrono::year{2024} / 12 / 31}),
         "366 52 53 2 2"},
        {__LINE__, in_every_kind<"{:%z %Z}">(noon), "+0000 UTC"},
        {__LINE__, in_every_kind<"{:%H h, é %M}">(noon), "03 h, é 04"},
        // The finest periods: every digit of the tick after the point.
        {__LINE__, in_every_kind<"{}">(chrono::sys_time<atto>{atto{1}}),
         "1970-01-01 00:00:00.000000000000000001"},
        {__LINE__, in_every_kind<"{:%T}">(chrono::sys_time<femto>{femto{-1}}), "23:59:59.999999999999999"},
        // A width from an argument pads the whole text too.
        {__LINE__, in_every_kind<"[{:>{}%R}]">(noon, 7), "[  03:04]"},
    });
}

TEST(TimePointForm, TimesOutsideTheWrittenYearsFailWithoutWriting) {
    using years = chrono::duration<long long, std::ratio<31556952>>;
    // The period is the average Gregorian year, so 8030 of them after 1970 land at 06:36 on
    // 10000-01-01, just past the last accepted second.
    const chrono::sys_time<years> far{years{8030}};  // the year 10000
    const chrono::sys_days before{chrono::year{-1} / 12 / 31};
    const chrono::sys_time<chrono::seconds> last{chrono::sys_days{chrono::year{9999} / 12 / 31} + 86399s};
    // The year limit applies to the whole time point: even %H fails for `far`, though it shows no
    // year. The two extreme counts must give the same error, so the range check has to hold where
    // further arithmetic on the count could overflow.
    for (const auto& message : {show("{}"_fmt, far), show("{:%H}"_fmt, far), show("{}"_fmt, before),
                                show("{}"_fmt, chrono::sys_time<chrono::seconds>{last + 1s}),
                                show("{}"_fmt, chrono::sys_seconds{chrono::seconds::max()}),
                                show("{}"_fmt, chrono::sys_seconds{chrono::seconds::min()})}) {
        EXPECT_EQ(message, "<FormatError>");
    }
    EXPECT_EQ(show("{}"_fmt, last), "9999-12-31 23:59:59");
    testing::RecordingSink sink;
    // Text before the failing placeholder has already gone to the sink, so "a" stays. Nothing of
    // the placeholder follows it, not even the padding for a width of 30.
    EXPECT_TRUE(write(sink, format_args("a{:>30}"_fmt, far)).is_error());
    EXPECT_EQ(sink.text(), "a");
}

TEST(TmForm, FieldsOutOfRangeFailAndFieldsNotReadAreNotChecked) {
    std::tm fields{};
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 mean January 2024.
    fields.tm_year = 124;
    fields.tm_mon = 0;
    fields.tm_mday = 2;
    fields.tm_hour = 3;
    fields.tm_min = 4;
    // Second 60 is accepted as a leap second; the table below shows that 61 is not.
    fields.tm_sec = 60;
    EXPECT_EQ(in_every_kind<"{}">(fields), "2024-01-02 03:04:60");
    EXPECT_EQ(in_every_kind<"[{:^12%T}] [{:>{}%e}]">(fields, fields, 4), "[  03:04:60  ] [   2]");
    struct Case {
        int line;
        // A pointer to member lets each row change one field and leave the rest valid, so a
        // failure can come only from that field.
        int std::tm::*field;
        int value;
        const char* text;  // what `%F %T %a %j` writes; "<FormatError>" for none
    };
    // `tm_wday` and `tm_yday` are written as they stand, not worked out from the date: they are 0
    // here, so 2 January 2024, a Tuesday, shows as "Sun 001". `tm_yday` starts at 0, so 365 is day
    // 366 and 366 is out of range. The rows with the largest `int` need the range checked before 1
    // or 1900 is added, which would overflow.
    const Case cases[] = {
        {__LINE__, &std::tm::tm_mon, 12, "<FormatError>"},
        {__LINE__, &std::tm::tm_mon, -1, "<FormatError>"},
        {__LINE__, &std::tm::tm_mon, std::numeric_limits<int>::max(), "<FormatError>"},
        {__LINE__, &std::tm::tm_mon, 11, "2024-12-02 03:04:60 Sun 001"},
        {__LINE__, &std::tm::tm_mday, 0, "<FormatError>"},
        {__LINE__, &std::tm::tm_mday, 32, "<FormatError>"},
        {__LINE__, &std::tm::tm_hour, 24, "<FormatError>"},
        {__LINE__, &std::tm::tm_min, 60, "<FormatError>"},
        {__LINE__, &std::tm::tm_sec, 61, "<FormatError>"},
        {__LINE__, &std::tm::tm_wday, 7, "<FormatError>"},
        {__LINE__, &std::tm::tm_yday, 366, "<FormatError>"},
        {__LINE__, &std::tm::tm_yday, 365, "2024-01-02 03:04:60 Sun 366"},
        {__LINE__, &std::tm::tm_year, 8100, "<FormatError>"},
        {__LINE__, &std::tm::tm_year, -1901, "<FormatError>"},
        {__LINE__, &std::tm::tm_year, std::numeric_limits<int>::max(), "<FormatError>"},
        {__LINE__, &std::tm::tm_year, -1900, "0000-01-02 03:04:60 Sun 001"},
    };
    for (const Case& c : cases) {
        std::tm changed = fields;
        changed.*c.field = c.value;
        EXPECT_EQ(show("{:%F %T %a %j}"_fmt, changed), c.text) << "row at line " << c.line;
    }
    // A conversion checks only the fields it reads: a day of 0 does not stop %H.
    std::tm time_only{};
    time_only.tm_hour = 23;
    EXPECT_EQ(show("{:%H:%M}"_fmt, time_only), "23:00");
    EXPECT_EQ(show("{:%d}"_fmt, time_only), "<FormatError>");
    // Nothing is written for a failed field, not even under a width.
    testing::RecordingSink sink;
    // The call list must be empty, not just the text, so the field has to be checked before any
    // padding for the width of 20 is sent.
    EXPECT_TRUE(write(sink, format_args("{:>20%F}"_fmt, time_only)).is_error());
    EXPECT_TRUE(sink.calls.empty());
}

TEST(ChronoConversions, ApplyToEachElementOfAJoin) {
    const chrono::sys_days first{chrono::year{2024} / 2 / 28};
    // 2024 is a leap year, so the three days cross 29 February into March.
    const chrono::sys_days days[] = {first, first + chrono::days{1}, first + chrono::days{2}};
    EXPECT_EQ(in_every_kind<"{:%a %d}">(join(days, ", ")), "Wed 28, Thu 29, Fri 01");
    const chrono::milliseconds laps[] = {1500ms, 42ms};
    EXPECT_EQ(in_every_kind<"{:%Q}">(join(laps, "+")), "1500+42");
    // The conversions of a join are checked against its element type: a day has no count, so %Q is
    // refused with the same fault as for a single time point.
    const auto refused = format(runtime("{:%Q}"), join(days, ", "));
    ASSERT_TRUE(refused.fault.has_value());
    EXPECT_EQ(refused.fault->kind, FormatFaultKind::unknown_conversion);
    EXPECT_EQ(refused.fault->conversion, 'Q');
}

TEST(ChronoConversions, RunTimeStringsAndPlainLiteralsAreChecked) {
    const chrono::sys_seconds noon = chrono::sys_days{chrono::year{2024} / 1 / 2} + 12h;
    const std::tm fields{};
    // A run-time string can be faulty, so its result is a `FormattedText` with a separate text and
    // fault; the plain literal in the next statement gives its text directly.
    EXPECT_EQ(format(runtime("{:%F %H}"), noon).text, "2024-01-02 12");
    EXPECT_EQ(format("{:%F %H} {:%Q%q}", noon, 5ms), "2024-01-02 12 5ms");
    // Named arguments, with a width from one of them.
    EXPECT_EQ((in_every_kind<"{day:%F} {w:>{n}%a}">("day"_a = noon, "w"_a = noon, "n"_a = 5)),
              "2024-01-02   Tue");
    struct Case {
        int line;
        const char* text;
        char letter;
        std::size_t offset;  // of the placeholder
    };
    // Conversions are read in pairs from the left, so in "%%%K" the first two signs are a literal
    // percent and K is the fault. In the last row "at " takes three characters, the first
    // placeholder six and a space one, which puts the faulty placeholder at offset 10.
    const Case cases[] = {
        {__LINE__, "{0:%Q}", 'Q', 0},     // a time point has no count
        {__LINE__, "{1:%Y}", 'Y', 0},     // a duration has no calendar
        {__LINE__, "{2:%z}", 'z', 0},     // a std::tm has no time zone
        {__LINE__, "{0:%F %G}", 'G', 0},  // ISO week-based years are not written
        {__LINE__, "{0:%Ey}", 'E', 0},    // nor the locale's alternative forms
        {__LINE__, "{0:%%%K}", 'K', 0},
        {__LINE__, "at {0:%F} {1:%Q %j}", 'j', 10},  // the first fault, in its placeholder
    };
    for (const Case& c : cases) {
        // Each row gets the same three arguments, and the index in its placeholder picks the type
        // under test: 0 the time point, 1 the duration, 2 the std::tm.
        const auto result = format(runtime(c.text), noon, 5ms, fields);
        ASSERT_TRUE(result.fault.has_value()) << "row at line " << c.line;
        EXPECT_EQ(result.fault->kind, FormatFaultKind::unknown_conversion) << "row at line " << c.line;
        EXPECT_EQ(result.fault->conversion, c.letter) << "row at line " << c.line;
        EXPECT_EQ(result.fault->offset, c.offset) << "row at line " << c.line;
        // A faulty string gives no partial text, even when an earlier placeholder was valid, as in
        // the last row.
        EXPECT_TRUE(result.text.empty());
    }
    // The final % has no letter before the closing brace, so this is a syntax fault and not an
    // unknown conversion. The offset is again that of the placeholder, after "ab ".
    const auto incomplete = format(runtime("ab {:%F%}"), noon);
    ASSERT_TRUE(incomplete.fault.has_value());
    EXPECT_EQ(incomplete.fault->kind, FormatFaultKind::malformed);
    EXPECT_EQ(incomplete.fault->syntax, detail::FormatStringError::incomplete_conversion);
    EXPECT_EQ(incomplete.fault->offset, 3u);
    // A brace inside conversions is refused, not taken as text or as a count from an argument.
    const auto brace = format(runtime("{} {:%H{}}"), 1, noon, 5);
    ASSERT_TRUE(brace.fault.has_value());
    EXPECT_EQ(brace.fault->syntax, detail::FormatStringError::brace_in_conversions);
    EXPECT_EQ(brace.fault->offset, 3u);
    // An integer takes no conversions at all, so the fault names the missing form and not the
    // letter Y.
    const auto on_integer = format(runtime("{:%Y}"), 5);
    ASSERT_TRUE(on_integer.fault.has_value());
    EXPECT_EQ(on_integer.fault->kind, FormatFaultKind::form_not_offered);
    const auto precision = format(runtime("{:.2%Q}"), 5ms);
    ASSERT_TRUE(precision.fault.has_value());
    EXPECT_EQ(precision.fault->kind, FormatFaultKind::option_ignored);
    EXPECT_EQ(precision.fault->option, Option::precision);
}

}  // namespace
}  // namespace pexora
