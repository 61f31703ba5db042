// DescriptorSink: what reaches the descriptor, in how many write calls, and what an interrupted,
// short or failed write does. Writes go through the system-call seam, which the tests replace.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/console/descriptor_sink.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/fmt/fmt.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

// What the replaced write does: the sizes it was asked for, every other call interrupted, at
// most `short_limit` bytes taken, or a failure with `error_number` from the `fail_at`-th call.
struct WritePlan {
    bool interrupt = false;
    std::size_t short_limit = 0;
    std::size_t fail_at = 0;
    int error_number = EBADF;
    std::vector<std::size_t> asked;
};
WritePlan plan;

ssize_t planned_write(int descriptor, const void* bytes, std::size_t count) {
    plan.asked.push_back(count);
    if (plan.fail_at != 0 && plan.asked.size() >= plan.fail_at) {
        errno = plan.error_number;
        return -1;
    }
    if (plan.interrupt && plan.asked.size() % 2 == 1) {
        errno = EINTR;
        return -1;
    }
    const std::size_t taken = plan.short_limit != 0 && count > plan.short_limit ? plan.short_limit : count;
    return ::write(descriptor, bytes, taken);
}

// A pipe whose read end the test drains, and the seam replaced for the test's length.
class DescriptorSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::pipe2(ends_, O_NONBLOCK), 0);
        plan = WritePlan{};
        saved_ = detail::system_calls.write;
        detail::system_calls.write = &planned_write;
    }
    void TearDown() override {
        detail::system_calls.write = saved_;
        ::close(ends_[0]);
        ::close(ends_[1]);
    }
    std::string drain() {
        std::string text;
        char area[4096];
        for (ssize_t n; (n = ::read(ends_[0], area, sizeof area)) > 0;)
            text.append(area, static_cast<std::size_t>(n));
        return text;
    }
    int out() const { return ends_[1]; }

private:
    int ends_[2] = {-1, -1};
    decltype(detail::system_calls.write) saved_ = nullptr;
};

std::string digits(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>('0' + i % 10);
    return text;
}

TEST_F(DescriptorSinkTest, GathersUpToItsCapacityPerWrite) {
    struct Row {
        int line;
        std::size_t length;               // of the one text written
        std::vector<std::size_t> writes;  // the sizes asked for, flush included
    };
    const std::size_t capacity = descriptor_sink_capacity;
    const Row rows[] = {
        {__LINE__, 0, {}},
        {__LINE__, 10, {10}},
        {__LINE__, capacity - 1, {capacity - 1}},
        // A text as long as the area goes straight out.
        {__LINE__, capacity, {capacity}},
        {__LINE__, 3000, {3000}},
    };
    for (const Row& row : rows) {
        plan.asked.clear();
        {
            DescriptorSink sink{out()};
            const std::string text = digits(row.length);
            EXPECT_TRUE(write(sink, format_args("{}"_fmt, std::string_view{text}))) << row.line;
            EXPECT_TRUE(sink.flush()) << row.line;
            EXPECT_EQ(drain(), text) << row.line;
        }
        EXPECT_EQ(plan.asked, row.writes) << "row at line " << row.line;
    }
}

TEST_F(DescriptorSinkTest, SmallPiecesLeaveInFullAreas) {
    DescriptorSink sink{out()};
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(write(sink, format_args("{:>6}|"_fmt, i)));
        expected += std::string(6 - std::to_string(i).size(), ' ') + std::to_string(i) + "|";
    }
    EXPECT_TRUE(sink.flush());
    EXPECT_EQ(drain(), expected);
    // 2100 bytes in areas of at most 1024: the fewest write calls that can carry them.
    ASSERT_EQ(plan.asked.size(), 3u);
    for (const std::size_t asked : plan.asked)
        EXPECT_LE(asked, descriptor_sink_capacity);
}

TEST_F(DescriptorSinkTest, InterruptedAndShortWritesLoseNothing) {
    plan.interrupt = true;
    plan.short_limit = 7;
    DescriptorSink sink{out()};
    const std::string text = digits(2500);
    EXPECT_TRUE(write(sink, format_args("{}{}"_fmt, std::string_view{text}, 42)));
    EXPECT_TRUE(sink.flush());
    EXPECT_EQ(drain(), text + "42");
    EXPECT_FALSE(sink.error().has_value());
}

TEST_F(DescriptorSinkTest, TheFirstErrorIsKeptAndEndsTheOutput) {
    plan.fail_at = 1;
    plan.error_number = EPIPE;
    DescriptorSink sink{out()};
    const std::string text = digits(2000);
    EXPECT_FALSE(write(sink, format_args("{}"_fmt, std::string_view{text})));
    ASSERT_TRUE(sink.error().has_value());
    EXPECT_TRUE(sink.error()->is_os_error());
    EXPECT_EQ(sink.error()->os_error(), EPIPE);
    plan.error_number = EIO;
    EXPECT_FALSE(sink.write_str("more"));
    EXPECT_FALSE(sink.flush());
    EXPECT_EQ(sink.error()->os_error(), EPIPE);
    EXPECT_EQ(plan.asked.size(), 1u) << "nothing is attempted after the failure";
    EXPECT_EQ(drain(), "");
}

// The descriptor is borrowed: closed while the sink gathers, the write of the gathered text fails
// with the system's own error, which the sink keeps.
TEST_F(DescriptorSinkTest, ADescriptorClosedUnderTheSinkIsItsError) {
    const int descriptor = ::dup(out());
    ASSERT_GE(descriptor, 0);
    DescriptorSink sink{descriptor};
    EXPECT_TRUE(write(sink, format_args("{:>5}"_fmt, 42)));
    ASSERT_EQ(::close(descriptor), 0);
    EXPECT_FALSE(sink.flush());
    ASSERT_TRUE(sink.error().has_value());
    EXPECT_EQ(sink.error()->os_error(), EBADF);
    EXPECT_FALSE(write(sink, format_args("{}"_fmt, 1)));
    EXPECT_EQ(plan.asked, std::vector<std::size_t>{5});
    EXPECT_EQ(drain(), "");
}

// The sink never waits: a non-blocking descriptor that cannot take more (the test's pipe, full
// with nobody reading) fails with EAGAIN, which is kept; what the pipe took stays taken.
TEST_F(DescriptorSinkTest, AFullNonBlockingDescriptorIsAnError) {
    const std::string text = digits(1 << 20);
    DescriptorSink sink{out()};
    EXPECT_FALSE(write(sink, format_args("{}"_fmt, std::string_view{text})));
    ASSERT_TRUE(sink.error().has_value());
    EXPECT_EQ(sink.error()->os_error(), EAGAIN);
    const std::string taken = drain();
    EXPECT_GT(taken.size(), 0u);
    EXPECT_LT(taken.size(), text.size());
    EXPECT_EQ(taken, text.substr(0, taken.size()));
    EXPECT_FALSE(sink.flush());
}

TEST_F(DescriptorSinkTest, TheDestructorWritesWhatIsGathered) {
    {
        DescriptorSink sink{out()};
        EXPECT_TRUE(write(sink, format_args("{} {:?}"_fmt, 1.5, std::string_view{"x"})));
    }
    EXPECT_EQ(drain(), "1.5 \"x\"");
    EXPECT_EQ(plan.asked, std::vector<std::size_t>{7});
}

}  // namespace
}  // namespace pexora
