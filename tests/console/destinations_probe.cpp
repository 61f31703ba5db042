// A program on run_program that prints to a stdio stream and to a descriptor, for the process
// tests of those destinations.
//
// Usage: destinations_probe SCENARIO [COUNT]
//   stdio-order COUNT   COUNT rounds of printf, print(stdout), fputs and print(stdout) again
//   stdio-lines COUNT   COUNT lines through print(stdout), then "after" through printf
//   descriptor COUNT    COUNT lines through print(Descriptor{1})

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pexora/console/descriptor_sink.hpp"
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

int main_sequence() {
    const std::string_view scenario = argument_count > 1 ? arguments[1] : "";
    if (scenario == "stdio-order") {
        stdio_order();
    } else if (scenario == "stdio-lines") {
        stdio_lines();
    } else if (scenario == "descriptor") {
        descriptor_lines();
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
