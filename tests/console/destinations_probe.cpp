// A program on run_program that prints to a stdio stream and to a descriptor, for the process
// tests of those destinations.
//
// Usage: destinations_probe SCENARIO [COUNT]
//   stdio-order COUNT   COUNT rounds of printf, print(stdout), fputs and print(stdout) again
//   stdio-lines COUNT   COUNT lines through print(stdout), then "after" through printf
//   descriptor COUNT    COUNT lines through print(Descriptor{1})
//   abc                 printf "a", print(stdout) "b", printf "c", one line each
//   every-string        a line to stdout, the stdio stream and descriptor 1 with each kind of
//                       format string: `_fmt`, a plain literal and a run-time one
//   lines               print_line to stdout, the stdio stream, descriptor 1 and standard error
//                       with each kind of format string
//   fault TARGET        a run-time string that does not fit its argument, printed to TARGET
//                       (stdout, stdio or descriptor; stdout-line, stdio-line or
//                       descriptor-line through print_line), after a line through printf
//   closed-descriptor   a line through print(Descriptor{100}) after descriptor 100 is closed
//   read-only-stream    a line through print(FILE*) of a stream open for reading only

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pexora/console/descriptor_sink.hpp"
#include "pexora/console/eprint.hpp"
#include "pexora/console/file_print.hpp"
#include "pexora/console/run_program.hpp"
#include "pexora/fmt/fmt.hpp"

namespace {

using namespace pexora::literals;

int argument_count = 0;
char** arguments = nullptr;

int count() { return argument_count > 2 ? std::atoi(arguments[2]) : 1; }

void stdio_order() {
    for (int i = 0; i < count(); ++i) {
        std::printf("a%d\n", i);
        pexora::print(stdout, "b{} {:>4x}\n"_fmt, i, i);
        std::fputs("c\n", stdout);
        pexora::print(stdout, "{}"_fmt, "d\n");
    }
}

void stdio_lines() {
    for (int i = 0; i < count(); ++i)
        pexora::print(stdout, "line {:05}\n"_fmt, i);
    std::printf("after\n");
}

void descriptor_lines() {
    for (int i = 0; i < count(); ++i)
        pexora::print(pexora::Descriptor{1}, "line {:05}\n"_fmt, i);
}

void abc() {
    std::printf("a\n");
    pexora::print(stdout, "b\n"_fmt);
    std::printf("c\n");
}

void every_string() {
    const pexora::Descriptor out{1};
    pexora::print("{}:{:>3}\n"_fmt, "print", 1);
    pexora::print("{}:{:>3}\n", "print", 2);
    pexora::print(pexora::runtime("{}:{:>3}\n"), "print", 3);
    pexora::print(stdout, "{}:{:>3}\n"_fmt, "stdio", 1);
    pexora::print(stdout, "{}:{:>3}\n", "stdio", 2);
    pexora::print(stdout, pexora::runtime("{}:{:>3}\n"), "stdio", 3);
    std::fflush(stdout);
    pexora::print(out, "{}:{:>3}\n"_fmt, "descriptor", 1);
    pexora::print(out, "{}:{:>3}\n", "descriptor", 2);
    pexora::print(out, pexora::runtime("{}:{:>3}\n"), "descriptor", 3);
}

void lines() {
    pexora::print_line("{}:{:>3}"_fmt, "print_line", 1);
    pexora::print_line("{}:{:>3}", "print_line", 2);
    pexora::print_line(pexora::runtime("{}:{:>3}"), "print_line", 3);
    pexora::print_line(stdout, "{}:{:>3}"_fmt, "stdio", 1);
    pexora::print_line(stdout, "{}:{:>3}", "stdio", 2);
    pexora::print_line(stdout, pexora::runtime("{}:{:>3}"), "stdio", 3);
    pexora::eprint_line("{}:{:>3}"_fmt, "eprint_line", 1);
    pexora::eprint_line("{}:{:>3}", "eprint_line", 2);
    pexora::eprint_line(pexora::runtime("{}:{:>3}"), "eprint_line", 3);
    const pexora::Descriptor out{1};
    pexora::print_line(out, "{}:{:>3}"_fmt, "descriptor", 1);
    pexora::print_line(out, "{}:{:>3}", "descriptor", 2);
    pexora::print_line(out, pexora::runtime("{}:{:>3}"), "descriptor", 3);
}

int fault(std::string_view target) {
    std::printf("before\n");
    std::fflush(stdout);
    const auto text = pexora::runtime("[{:x}]\n");
    if (target == "stdout") {
        pexora::print(text, "not a number");
    } else if (target == "stdio") {
        pexora::print(stdout, text, "not a number");
    } else if (target == "descriptor") {
        pexora::print(pexora::Descriptor{1}, text, "not a number");
    } else if (target == "stdout-line") {
        pexora::print_line(text, "not a number");
    } else if (target == "stdio-line") {
        pexora::print_line(stdout, text, "not a number");
    } else if (target == "descriptor-line") {
        pexora::print_line(pexora::Descriptor{1}, text, "not a number");
    } else {
        return 2;
    }
    return 0;
}

void closed_descriptor() {
    // Open once, so that the number is a real one the sink outlived.
    if (::dup2(1, 100) != 100 || ::close(100) != 0) std::abort();
    pexora::print(pexora::Descriptor{100}, "{}\n"_fmt, "lost");
}

void read_only_stream() {
    std::FILE* const stream = std::fopen("/dev/null", "r");
    if (stream == nullptr) std::abort();
    pexora::print(stream, "{}\n"_fmt, "lost");
}

int main_sequence() {
    const std::string_view scenario = argument_count > 1 ? arguments[1] : "";
    if (scenario == "stdio-order") {
        stdio_order();
    } else if (scenario == "stdio-lines") {
        stdio_lines();
    } else if (scenario == "descriptor") {
        descriptor_lines();
    } else if (scenario == "abc") {
        abc();
    } else if (scenario == "every-string") {
        every_string();
    } else if (scenario == "lines") {
        lines();
    } else if (scenario == "fault") {
        return fault(argument_count > 2 ? arguments[2] : "");
    } else if (scenario == "closed-descriptor") {
        closed_descriptor();
    } else if (scenario == "read-only-stream") {
        read_only_stream();
    } else {
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    argument_count = argc;
    arguments = argv;
    return pexora::run_program(&main_sequence, argc, argv);
}
