/*
 * Checks what text an IoError renders to and how an IoResult keeps errors apart from success. The
 * text tests build errors from an errno number or a fixed message and compare the whole rendered
 * string, so a change of wording or spacing fails them. The state test wraps errors in an IoResult
 * and reads them back through its accessors.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <string_view>

#include "pexora/console/io_error.hpp"
#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using pexora::testing::render;

TEST(IoErrorText, OsErrorIsDescriptionAndNumber) {
    EXPECT_EQ(render(format_args("{}"_fmt, IoError::from_os_error(EPIPE))), "Broken pipe (os error 32)");
    EXPECT_EQ(render(format_args("{}"_fmt, IoError::from_os_error(ENOSPC))),
              "No space left on device (os error 28)");
}

// -7 is no errno value, so the description is the C library's fallback text, which itself names
// the number; that is why -7 appears twice.
TEST(IoErrorText, UnknownNumberStillHasTheCLibraryText) {
    EXPECT_EQ(render(format_args("{}"_fmt, IoError::from_os_error(-7))), "Unknown error -7 (os error -7)");
}

TEST(IoErrorText, FixedMessageIsItsText) {
    EXPECT_EQ(render(format_args("{}"_fmt, IoError::from_message(whole_buffer_not_written))),
              "failed to write whole buffer");
    EXPECT_EQ(render(format_args("{}"_fmt, IoError::from_message(buffered_data_not_written))),
              "failed to write the buffered data");
}

TEST(IoErrorText, TheFailureMessageTemplate) {
    const IoError error = IoError::from_os_error(EPIPE);
    EXPECT_EQ(render(format_args("failed printing to {}: {}"_fmt, std::string_view{"stdout"}, error)),
              "failed printing to stdout: Broken pipe (os error 32)");
}

// The two words of an error hold every number and every message apart from success.
TEST(IoResultState, EveryErrorIsAnErrorAndKeepsWhatItWasMadeOf) {
    // `number` is also what is_os_error is asked about: an OS error's own number, or 0 for a
    // message, which must answer false.
    struct Case {
        int line;
        IoError error;
        bool os;
        int number;
        std::string_view message;
    };
    const Case cases[] = {
        {__LINE__, IoError::from_os_error(0), true, 0, {}},
        {__LINE__, IoError::from_os_error(EPIPE), true, EPIPE, {}},
        {__LINE__, IoError::from_os_error(-1), true, -1, {}},
        {__LINE__,
         IoError::from_os_error(std::numeric_limits<int>::min()),
         true,
         std::numeric_limits<int>::min(),
         {}},
        {__LINE__,
         IoError::from_os_error(std::numeric_limits<int>::max()),
         true,
         std::numeric_limits<int>::max(),
         {}},
        {__LINE__, IoError::from_message(whole_buffer_not_written), false, 0, whole_buffer_not_written},
        {__LINE__, IoError::from_message({}), false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case at line " << c.line);
        const IoResult result{c.error};
        // ASSERT ends the test here, so error() is not called on a result that holds none.
        ASSERT_TRUE(result.is_error());
        EXPECT_EQ(result.error().is_os_error(), c.os);
        if (c.os) {
            EXPECT_EQ(result.error().os_error(), c.number);
        }
        EXPECT_EQ(result.is_os_error(c.number), c.os);
        EXPECT_EQ(result.error().message(), c.message);
    }
    // Success differs from the first row above: an error made from number 0 answers true to
    // is_os_error(0), a default result answers false.
    EXPECT_FALSE(IoResult{}.is_error());
    EXPECT_FALSE(IoResult{}.is_os_error(0));
}

}  // namespace
}  // namespace pexora
