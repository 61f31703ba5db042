// Bulk output: one million lines of "line {} value {} name {}\n" (an int, i * 0.25 and a text)
// to standard output, redirected to a file and to /dev/null, through the block-buffered writer,
// through line-buffered print, through {fmt}'s print (when built with it) and through printf.
// The contenders take turns within each repetition, so that a change in the machine's load falls
// on all of them alike; the median wall time of each is printed as one line of JSON per target:
// {"target": "...", "contender": "...", "lines": N, "repetitions": R, "median_ms": ...}.
//
// Usage: bulk_lines [REPETITIONS] [LINES] [FILE]   (defaults 5, 1000000, bulk_lines.out)

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/console/buffered_stdout.hpp"
#include "pexora/console/print.hpp"

#if defined(BULK_WITH_FMT)
#include <fmt/format.h>
#endif

namespace {

using namespace pexora::literals;

constexpr std::string_view name = "name";

void through_buffered_writer(int lines) {
    pexora::BufferedStdout out;
    for (int i = 0; i < lines; ++i)
        out.print("line {} value {} name {}\n"_fmt, i, i * 0.25, name);
}

void through_print(int lines) {
    for (int i = 0; i < lines; ++i)
        pexora::print("line {} value {} name {}\n"_fmt, i, i * 0.25, name);
}

#if defined(BULK_WITH_FMT)
void through_fmt_print(int lines) {
    for (int i = 0; i < lines; ++i)
        fmt::print(stdout, "line {} value {} name {}\n", i, i * 0.25, name);
    std::fflush(stdout);
}
#endif

// printf's %g is not the shortest round-trip form; it is here as the C library's yardstick.
void through_printf(int lines) {
    for (int i = 0; i < lines; ++i)
        std::printf("line %d value %g name %.*s\n", i, i * 0.25, int(name.size()), name.data());
    std::fflush(stdout);
}

struct Contender {
    const char* name;
    void (*run)(int lines);
};

const Contender contenders[] = {
    {"pexora_buffered", through_buffered_writer},
    {"pexora_print", through_print},
#if defined(BULK_WITH_FMT)
    {"fmt_print", through_fmt_print},
#endif
    {"printf", through_printf},
};

// Points descriptor 1 (and the C library's stdout, which stays fully buffered on a file) at
// `target` for one run, and gives the previous descriptor back afterwards.
double time_run(const Contender& contender, const char* target, int lines) {
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int fd = ::open(target, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (saved < 0 || fd < 0 || ::dup2(fd, 1) < 0) std::abort();
    ::close(fd);
    const auto start = std::chrono::steady_clock::now();
    contender.run(lines);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    return elapsed.count();
}

double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 5;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 1'000'000;
    const std::string file = argc > 3 ? argv[3] : "bulk_lines.out";
    constexpr std::size_t count = sizeof contenders / sizeof contenders[0];
    for (const std::string& target : {file, std::string("/dev/null")}) {
        std::vector<std::vector<double>> times(count);
        for (int r = 0; r < repetitions; ++r) {
            for (std::size_t c = 0; c < count; ++c)
                times[c].push_back(time_run(contenders[c], target.c_str(), lines));
        }
        const char* const shown = target == "/dev/null" ? "/dev/null" : "file";
        for (std::size_t c = 0; c < count; ++c) {
            std::printf(
                "{\"target\": \"%s\", \"contender\": \"%s\", \"lines\": %d, \"repetitions\": %d, "
                "\"median_ms\": %.1f}\n",
                shown, contenders[c].name, lines, repetitions, median(times[c]));
        }
    }
    if (file != "/dev/null") std::remove(file.c_str());
    return 0;
}
