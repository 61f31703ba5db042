#include <gtest/gtest.h>

#include <cerrno>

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

}  // namespace
}  // namespace pexora
