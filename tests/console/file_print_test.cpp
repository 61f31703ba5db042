// print to a stdio stream, in the process: the text against fprintf's on the same kind of
// stream, messages shorter and longer than the area a message is gathered in, and a rendering
// that itself prints to the stream.

#include <gtest/gtest.h>

#include <sys/types.h>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/console/file_print.hpp"
#include "pexora/fmt/fmt.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

// A temporary file, read back whole.
class TempFile {
public:
    TempFile() : file_{std::tmpfile()} {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (file_ != nullptr) (void)std::fclose(file_);
    }

    [[nodiscard]] std::FILE* get() const noexcept { return file_; }

    std::string text() {
        std::string all;
        if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return "<unreadable>";
        char area[4096];
        for (std::size_t n; (n = std::fread(area, 1, sizeof area, file_)) > 0;)
            all.append(area, n);
        return all;
    }

private:
    std::FILE* file_;
};

// Widths on both sides of the area, so that a message fits it, fills it exactly, overflows it
// by one byte, or holds a piece longer than all of it.
TEST(FilePrint, WritesWhatFprintfWrites) {
    static_assert(file_print_area == 256, "the widths below straddle the area");
    struct Row {
        int line;
        int width;
        int number;
        const char* text;
    };
    const Row rows[] = {
        {__LINE__, 1, 0, ""},
        {__LINE__, 8, -42, "h\xc3\xa9llo"},
        {__LINE__, 240, 7, "sixteen bytes.."},
        {__LINE__, 241, 7, "sixteen bytes.."},
        {__LINE__, 255, 123456, "x"},
        {__LINE__, 256, 123456, "x"},
        {__LINE__, 257, -1, "y"},
        {__LINE__, 3000, 2147483647, "a longer text after a long number"},
    };
    for (const Row& row : rows) {
        TempFile ours;
        TempFile theirs;
        for (std::FILE* stream : {ours.get(), theirs.get()})
            (void)std::fputs("before|", stream);
        print(ours.get(), "[{:>{}}] {} {:x}|"_fmt, row.number, row.width, row.text, row.number & 0xfff);
        std::fprintf(theirs.get(), "[%*d] %s %x|", row.width, row.number, row.text, row.number & 0xfff);
        for (std::FILE* stream : {ours.get(), theirs.get()})
            (void)std::fputs("after", stream);
        EXPECT_EQ(ours.text(), theirs.text()) << "row at line " << row.line;
    }
}

// An unbuffered stream that records the size of every write the C library makes to it.
class RecordedStream {
public:
    RecordedStream() {
        const cookie_io_functions_t functions{nullptr, &record, nullptr, nullptr};
        stream_ = ::fopencookie(this, "w", functions);
        if (stream_ != nullptr) (void)std::setvbuf(stream_, nullptr, _IONBF, 0);
    }
    RecordedStream(const RecordedStream&) = delete;
    RecordedStream& operator=(const RecordedStream&) = delete;
    ~RecordedStream() {
        if (stream_ != nullptr) (void)std::fclose(stream_);
    }

    [[nodiscard]] std::FILE* get() const noexcept { return stream_; }
    std::vector<std::size_t> writes;
    std::string text;

private:
    static ssize_t record(void* cookie, const char* bytes, std::size_t size) {
        auto* const self = static_cast<RecordedStream*>(cookie);
        self->writes.push_back(size);
        self->text.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    std::FILE* stream_ = nullptr;
};

// The message reaches the stream in one call per full area: a message of many pieces that fits
// the area is one write of an unbuffered stream, a longer one as few as the area allows.
TEST(FilePrint, HandsTheMessageOverOncePerArea) {
    std::vector<int> numbers(80);
    for (int i = 0; i < 80; ++i)
        numbers[std::size_t(i)] = i * 37;
    const std::string list = format("{}"_fmt, numbers);
    ASSERT_GT(list.size(), file_print_area);
    ASSERT_LT(list.size(), 2 * file_print_area);
    {
        RecordedStream stream;
        ASSERT_NE(stream.get(), nullptr);
        print(stream.get(), "a{}b{:x}c{:>5}|{:?}\n"_fmt, 1, 255, 2.5, "q");
        EXPECT_EQ(stream.text, "a1bffc  2.5|\"q\"\n");
        EXPECT_EQ(stream.writes, std::vector<std::size_t>{stream.text.size()});
    }
    {
        RecordedStream stream;
        print(stream.get(), "{}"_fmt, numbers);
        EXPECT_EQ(stream.text, list);
        ASSERT_EQ(stream.writes.size(), 2u);
        EXPECT_LE(stream.writes[0], file_print_area);
    }
}

// Prints `inner` to `stream` while it is itself being rendered, between two pieces of its own.
struct PrintsWhileRendered {
    std::FILE* stream;
    std::string_view inner;
};

}  // namespace

template <>
struct Display<PrintsWhileRendered> {
    static Result fmt(const PrintsWhileRendered& value, Formatter& f) {
        if (!f.write_str("x")) return FormatError{};
        print(value.stream, "<{}>"_fmt, value.inner);
        return f.write_str("y");
    }
};

namespace {

TEST(FilePrint, ARenderingThatPrintsToTheStreamKeepsItsPlace) {
    const std::string long_text(600, 'l');
    struct Row {
        int line;
        std::string_view before;  // of the outer message, ahead of the value
        std::string_view inner;
    };
    const Row rows[] = {
        {__LINE__, "a", "N"},
        {__LINE__, "", ""},
        {__LINE__, long_text, "N"},
        {__LINE__, "a", long_text},
    };
    for (const Row& row : rows) {
        TempFile file;
        TempFile other;
        print(file.get(), "{}{}{}c"_fmt, row.before, PrintsWhileRendered{file.get(), row.inner},
              PrintsWhileRendered{other.get(), "elsewhere"});
        EXPECT_EQ(file.text(), std::string{row.before} + "x<" + std::string{row.inner} + ">yxyc")
            << "row at line " << row.line;
        EXPECT_EQ(other.text(), "<elsewhere>") << "row at line " << row.line;
    }
}

}  // namespace
}  // namespace pexora
