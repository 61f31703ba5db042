// std::byte, std::error_code, std::filesystem::path and std::thread::id.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "pexora/fmt/std.hpp"
#include "tests/forms/forms_fixtures.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;
using form_tests::check;
using form_tests::show;

// `n` is the full length before any truncation, so a format passed here must write fewer than 64
// characters. The byte values used below need only a few.
std::string printf_text(const char* format, unsigned value) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, format, value);
    return std::string(text, std::size_t(n));
}

TEST(ByteForm, EveryIntegerPresentationAgainstPrintf) {
    // 127 and 128 lie on either side of the signed-char limit: a byte read as signed would print
    // 128 as -128.
    for (const unsigned value : {0u, 1u, 10u, 127u, 128u, 255u}) {
        const std::byte b{static_cast<unsigned char>(value)};
        SCOPED_TRACE(value);
        EXPECT_EQ(show("{}"_fmt, b), printf_text("%u", value));
        EXPECT_EQ(show("{:?}"_fmt, b), printf_text("%u", value));
        EXPECT_EQ(show("{:x}"_fmt, b), printf_text("%x", value));
        EXPECT_EQ(show("{:02x}"_fmt, b), printf_text("%02x", value));
        // printf leaves the prefix off for zero and writes "0", while this form keeps it, so zero
        // has its own expected text. Octal on the next line needs no such case, as both write a
        // single "0".
        EXPECT_EQ(show("{:#X}"_fmt, b), value == 0 ? "0X0" : printf_text("%#X", value));
        EXPECT_EQ(show("{:#o}"_fmt, b), printf_text("%#o", value));
        EXPECT_EQ(show("{:>5}"_fmt, b), printf_text("%5u", value));
        EXPECT_EQ(show("{:x?}"_fmt, b), printf_text("%x", value));
    }
    // Binary is compared with literals instead of printf. The width of 10 includes the "0B"
    // prefix, which leaves eight digits for the 5.
    check({
        {__LINE__, show("{:b} {:#010B}"_fmt, std::byte{5}, std::byte{5}), "101 0B00000101"},
    });
    static_assert(!Offers<std::byte, Character> && !Offers<std::byte, Pointer>);
    static_assert(!Display<std::byte>::honoured_options.contains(Option::precision));
}

TEST(ErrorCodeForm, CategoryAndValue) {
    // The text is the category's name, a colon and the number, not the message. A default error
    // code belongs to the system category, hence "system:0".
    check({
        {__LINE__, show("{}"_fmt, std::make_error_code(std::errc::no_such_file_or_directory)), "generic:2"},
        {__LINE__, show("{}"_fmt, std::error_code{EPIPE, std::system_category()}), "system:32"},
        {__LINE__, show("{:?}"_fmt, std::error_code{}), "system:0"},
        {__LINE__, show("{}"_fmt, std::error_code{-5, std::generic_category()}), "generic:-5"},
        {__LINE__, show("{}"_fmt, std::make_error_code(std::io_errc::stream)), "iostream:1"},
    });
    // No options are honoured, not even padding, unlike the other types tested here.
    static_assert(Display<std::error_code>::honoured_options.empty());
}

TEST(PathForm, NativeTextAndQuotedDebug) {
    const std::filesystem::path plain{"/tmp/report.txt"};
    const std::filesystem::path odd{"dir/say \"hi\"\tnow"};
    const std::filesystem::path joined = std::filesystem::path{"a"} / "b";
    // The debug form quotes and escapes before it pads: "a/b" with its quotes is five characters,
    // so a width of 7 adds two spaces. The byte \xe9 starts a multi-byte UTF-8 character that
    // never continues; debug keeps its value as an escape, while display writes the replacement
    // character.
    check({
        {__LINE__, show("{}"_fmt, plain), "/tmp/report.txt"},
        {__LINE__, show("{:?}"_fmt, plain), "\"/tmp/report.txt\""},
        {__LINE__, show("{}"_fmt, odd), "dir/say \"hi\"\tnow"},
        {__LINE__, show("{:?}"_fmt, odd), "\"dir/say \\\"hi\\\"\\tnow\""},
        {__LINE__, show("{}"_fmt, joined), "a/b"},
        {__LINE__, show("[{:>5}] [{:.3}] [{:<7?}]"_fmt, joined, plain, joined), "[  a/b] [/tm] [\"a/b\"  ]"},
        {__LINE__, show("{:?}"_fmt, std::filesystem::path{}), "\"\""},
        // A file name is bytes: those that start no character are escaped in the debug form.
        {__LINE__, show("{:?}"_fmt, std::filesystem::path{"caf\xe9/\xff\xfe"}), "\"caf\\xe9/\\xff\\xfe\""},
        {__LINE__, show("{}"_fmt, std::filesystem::path{"caf\xe9"}), "caf\uFFFD"},
    });
    // A path is a range of paths, but it stays a text, not a list.
    static_assert(Display<std::filesystem::path>::honoured_options == Display<std::string>::honoured_options);
}

TEST(ThreadIdForm, TheNumberTheStreamWrites) {
    std::thread::id other;
    // The worker writes `other` through a reference. `join` makes that write visible here and must
    // come before the first read, or the two threads would race.
    std::thread worker{[&other] { other = std::this_thread::get_id(); }};
    worker.join();
    for (const std::thread::id id : {std::this_thread::get_id(), other}) {
        std::ostringstream stream;
        stream << id;
        EXPECT_EQ(show("{}"_fmt, id), stream.str());
        EXPECT_EQ(show("{:?}"_fmt, id), stream.str());
        // The expected padding is worked out by an unsigned subtraction, so it relies on the id
        // being written in at most 30 characters.
        EXPECT_EQ(show("{:>30}"_fmt, id), std::string(30 - stream.str().size(), ' ') + stream.str());
    }
    // The worker has ended, but this thread was running the whole time, so the two ids cannot be
    // equal.
    EXPECT_NE(show("{}"_fmt, std::this_thread::get_id()), show("{}"_fmt, other));
    // The id of no thread, which the stream writes as a sentence, is the number 0.
    EXPECT_EQ(show("{}"_fmt, std::thread::id{}), "0");
}

}  // namespace
}  // namespace pexora
