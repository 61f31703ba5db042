// The precondition checks: where they are on, a broken precondition reaches the assertion
// handler (the default one reports and aborts; a replaced one runs instead); where they are off,
// a check's condition is not even evaluated.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "pexora/fmt/core/assert.hpp"
#include "pexora/fmt/forms/float/big_integer.hpp"
#include "tests/support/window_sink.hpp"

namespace pexora {
namespace {

using detail::BigInteger;

#if defined(PEXORA_ASSERTIONS) && PEXORA_ASSERTIONS

// A big integer of `words` full words.
BigInteger of_words(std::size_t words) {
    BigInteger n{1};
    n.shift_left(32 * words - 1);
    return n;
}

struct BrokenPrecondition {
    const char* label;
    void (*run)();
    const char* message;  // a regular expression for the report
};

const BrokenPrecondition broken_preconditions[] = {
    {"a product over the capacity",
     [] {
         BigInteger n = of_words(30);
         n.multiply_by(of_words(30));
     },
     "product outgrows its capacity"},
    {"a shift over the capacity", [] { of_words(30).shift_left(32 * 20); }, "shift outgrows its capacity"},
    {"a word product over the capacity",
     [] {
         BigInteger n = of_words(BigInteger::capacity);
         n.multiply_by_word(0xFFFFFFFF);
     },
     "product outgrows its capacity"},
    {"a division by zero",
     [] {
         BigInteger n{5};
         (void)n.divide_modulo(BigInteger{});
     },
     "divided by zero"},
    {"a quotient of more than one digit",
     [] {
         BigInteger n{100};
         (void)n.divide_modulo(BigInteger{3});
     },
     "not one digit"},
    {"a power of ten past the table",
     [] {
         BigInteger n{1};
         detail::multiply_by_power_of_ten(n, 512);
     },
     "beyond the big integer's table"},
    {"a line feed written straight into a window that refuses it",
     [] {
         testing::WindowSink sink{8, testing::WindowSink::LineFeeds::refused};
         *sink.window_next() = '\n';
         sink.commit(1);
     },
     "a line feed put into a window refusing it"},
};

TEST(AssertionDeathTest, TheDefaultHandlerReportsAndAborts) {
    for (const BrokenPrecondition& broken : broken_preconditions)
        EXPECT_DEATH(broken.run(), std::string("assertion failed: .*") + broken.message) << broken.label;
}

void report_and_exit(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "replaced handler: %s | %s | %s | %d\n", message, condition, file, line);
    std::exit(3);
}

TEST(AssertionDeathTest, AReplacedHandlerRunsInstead) {
    EXPECT_EXIT(
        {
            set_assertion_handler(report_and_exit);
            broken_preconditions[3].run();
        },
        ::testing::ExitedWithCode(3),
        "replaced handler: a big integer divided by zero \\| !divisor.is_zero\\(\\)");
}

// A handler that returns does not let the broken code go on.
TEST(AssertionDeathTest, AHandlerThatReturnsStillAborts) {
    EXPECT_DEATH(
        {
            set_assertion_handler(
                [](const char*, const char*, const char*, int) { std::fputs("returned\n", stderr); });
            broken_preconditions[3].run();
        },
        "returned");
}

TEST(Assertions, AConditionIsEvaluatedOnce) {
    int evaluated = 0;
    PEXORA_ASSERT(++evaluated == 1, "counted");
    EXPECT_EQ(evaluated, 1);
}

#else

TEST(Assertions, OffTheConditionIsNotEvaluated) {
    int evaluated = 0;
    PEXORA_ASSERT(++evaluated == 1, "counted");
    PEXORA_ASSERT(false, "never checked");
    EXPECT_EQ(evaluated, 0);
}

#endif

}  // namespace
}  // namespace pexora
