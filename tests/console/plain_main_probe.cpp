// A program with a C-level main of its own, not on run_program, for the process tests: what the
// console layer does at exit and after an output failure when nothing prepared the process.
//
// Usage: plain_main_probe [--prepare] SCENARIO
//   pending       prints a line without a line feed and returns 0 from main
//   pending-exit  the same, then std::exit(4)
//   lines         prints three lines and returns 0

#include <cstdlib>
#include <string_view>

#include "pexora/console/print.hpp"
#include "pexora/console/run_program.hpp"

using namespace pexora::literals;

int main(int argc, char** argv) {
    int next = 1;
    if (next < argc && std::string_view{argv[next]} == "--prepare") {
        pexora::prepare_process();
        ++next;
    }
    if (next >= argc) return 2;
    const std::string_view scenario = argv[next];
    if (scenario == "pending" || scenario == "pending-exit") {
        pexora::print("usage: tool FILE"_fmt);
        if (scenario == "pending-exit") std::exit(4);
        return 0;
    }
    if (scenario == "lines") {
        for (int i = 0; i < 3; ++i)
            pexora::print("line {}\n"_fmt, i);
        return 0;
    }
    return 2;
}
