/*
 * Replaces the console's write function with one that appends to a buffer per stream, and collects
 * failed checks in a list. `install_capture` has to run before the first example prints. Each
 * compared statement then goes between `begin_capture` and `expect_output`, while failures pile up
 * until `failures` is read.
 */
#include "readme_capture.hpp"

#include "pexora/console/system_calls.hpp"

namespace readme {
namespace {

std::string captured[2];
std::vector<Failure> recorded;

ssize_t capture_write(int descriptor, const void* bytes, std::size_t count) {
    if (descriptor == 1 || descriptor == 2)
        captured[descriptor - 1].append(static_cast<const char*>(bytes), count);
    // Reports the full count, so the caller sees a complete write.
    return static_cast<ssize_t>(count);
}

}  // namespace

void install_capture() { pexora::detail::system_calls.write = capture_write; }

void begin_capture() {
    captured[0].clear();
    captured[1].clear();
}

void expect_output(Stream stream, std::string_view expected, int line) {
    const std::string& actual = captured[stream == Stream::standard_output ? 0 : 1];
    const std::string& other = captured[stream == Stream::standard_output ? 1 : 0];
    // Output on the stream that was not asked for is a failure too, even when the expected text
    // matches.
    if (actual != expected || !other.empty())
        recorded.push_back(
            {line, std::string(expected), actual + (other.empty() ? "" : " [other stream: " + other + "]")});
}

void expect_true(bool holds, std::string_view condition, int line) {
    if (!holds) recorded.push_back({line, std::string(condition), "false"});
}

const std::vector<Failure>& failures() { return recorded; }

}  // namespace readme
