// eprint: every write call on descriptor 2, watched through the system-call seam.

#include <gtest/gtest.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pexora/console/eprint.hpp"
#include "pexora/console/system_calls.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

struct WriteCall {
    int descriptor;
    std::string bytes;
};

std::mutex log_lock;
std::vector<WriteCall> log;
// When set, every write fails with EBADF.
bool failing = false;
// When set, each call writes at most this many bytes, as a pipe under pressure may.
std::size_t short_writes = 0;

ssize_t recording_write(int descriptor, const void* bytes, std::size_t count) {
    const std::lock_guard hold{log_lock};
    if (failing) {
        errno = EBADF;
        return -1;
    }
    if (short_writes != 0 && count > short_writes) count = short_writes;
    log.push_back({descriptor, std::string(static_cast<const char*>(bytes), count)});
    return ssize_t(count);
}

// Puts the recording write in place for one test and restores the C library's afterwards.
class Eprint : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = detail::system_calls.write;
        detail::system_calls.write = &recording_write;
        log.clear();
        failing = false;
        short_writes = 0;
    }
    void TearDown() override { detail::system_calls.write = saved_; }

    static std::vector<std::string> writes() {
        std::vector<std::string> out;
        for (const WriteCall& call : log) {
            EXPECT_EQ(call.descriptor, 2);
            out.push_back(call.bytes);
        }
        return out;
    }

private:
    decltype(detail::system_calls.write) saved_ = nullptr;
};

using Writes = std::vector<std::string>;

// A value that prints to standard error from inside its own rendering.
struct Chatty {};

}  // namespace

template <>
struct Display<Chatty> {
    static Result fmt(const Chatty&, Formatter& f) {
        eprint("(inner {})"_fmt, 1);
        return f.write_str("outer-value");
    }
};

namespace {

TEST_F(Eprint, AMessageLeavesInOneWriteWithItsPiecesInOrder) {
    eprint("warning: {} of {} {:?}\n"_fmt, 3, -4, std::string_view{"x"});
    eprint(Arguments::from_str("second\n"));
    EXPECT_EQ(writes(), (Writes{"warning: 3 of -4 \"x\"\n", "second\n"}));
}

TEST_F(Eprint, NothingIsWrittenForAnEmptyMessage) {
    eprint(Arguments::from_str(""));
    EXPECT_EQ(writes(), Writes{});
}

TEST_F(Eprint, ALongMessageLeavesInAreaSizedWritesInOrder) {
    const std::string long_text(eprint_area_size * 2 + 10, 'a');
    const std::string_view view = long_text;
    eprint("<{}>{}\n"_fmt, view, 5);
    const Writes w = writes();
    std::string all;
    for (const std::string& piece : w) {
        EXPECT_LE(piece.size(), long_text.size());
        all += piece;
    }
    EXPECT_EQ(all, "<" + long_text + ">5\n");
    // The area's "<" goes before the long piece, which goes straight through, then the tail.
    EXPECT_EQ(w, (Writes{"<", long_text, ">5\n"}));
}

TEST_F(Eprint, PiecesThatFillTheAreaLeaveInAreaSizedWrites) {
    const std::string part(eprint_area_size / 2 + 1, 'b');
    const std::string_view view = part;
    eprint("{}{}{}"_fmt, view, view, view);
    EXPECT_EQ(writes(), (Writes{part, part, part}));
}

TEST_F(Eprint, ShortWritesAreCompleted) {
    short_writes = 3;
    eprint("abcdefgh\n"_fmt);
    std::string all;
    for (const std::string& piece : writes())
        all += piece;
    EXPECT_EQ(all, "abcdefgh\n");
    EXPECT_EQ(writes().size(), 3u);
}

TEST_F(Eprint, ARenderingThatPrintsAddsItsTextInPlace) {
    eprint("before {} after\n"_fmt, Chatty{});
    EXPECT_EQ(writes(), (Writes{"before (inner 1)outer-value after\n"}));
}

TEST_F(Eprint, AFailedWriteIsIgnoredAndTheNextMessageGoesOut) {
    failing = true;
    eprint("lost\n"_fmt);
    failing = false;
    eprint("kept\n"_fmt);
    EXPECT_EQ(writes(), (Writes{"kept\n"}));
}

// Each message is longer than the area, so it leaves in several writes; the lock keeps the
// writes of one message together, so the stream reads as whole lines of one letter each.
TEST_F(Eprint, MessagesOfThreadsNeverInterleave) {
    constexpr int threads = 4;
    constexpr int messages = 100;
    constexpr std::size_t body = eprint_area_size + eprint_area_size / 2;
    std::vector<std::string> bodies;
    for (int t = 0; t < threads; ++t)
        bodies.emplace_back(body, char('a' + t));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            const std::string_view text = bodies[std::size_t(t)];
            for (int m = 0; m < messages; ++m)
                eprint("[{}:{}]\n"_fmt, t, text);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    std::string stream;
    for (const std::string& piece : writes())
        stream += piece;
    std::size_t lines = 0;
    for (std::size_t at = 0; at < stream.size(); ++lines) {
        const std::size_t end = stream.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        const std::string line = stream.substr(at, end - at);
        ASSERT_EQ(line.size(), body + 4) << lines;
        const int t = line[1] - '0';
        ASSERT_TRUE(t >= 0 && t < threads) << lines;
        EXPECT_EQ(line, "[" + std::to_string(t) + ":" + bodies[std::size_t(t)] + "]") << lines;
        at = end + 1;
    }
    EXPECT_EQ(lines, std::size_t(threads * messages));
}

}  // namespace
}  // namespace pexora
