// A program for the thread stress test: many threads print many multi-piece lines through
// `print`, some of them from inside a value's rendering. What it prints is in stress_plan.hpp.

#include <algorithm>
#include <functional>
#include <latch>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pexora/console/print.hpp"
#include "pexora/console/run_program.hpp"
#include "pexora/fmt/fmt.hpp"
#include "tests/robustness/stress_plan.hpp"

namespace {

using namespace pexora::literals;
namespace stress = pexora::testing::stress;

// n filler bytes, written in several pieces.
struct Filler {
    unsigned thread;
    std::size_t length;
};

// Prints a whole line of its own while it is being rendered, and writes nothing itself.
struct NestedLine {
    std::string_view kind;
    unsigned thread;
    unsigned message;
};

}  // namespace

template <>
struct pexora::Display<Filler> {
    static Result fmt(const Filler& filler, Formatter& f) {
        const std::string_view all = piece_of(filler.thread);
        for (std::size_t done = 0; done < filler.length;) {
            const std::size_t n = std::min(stress::filler_piece, filler.length - done);
            if (!f.write_str(all.substr(0, n))) return FormatError{};
            done += n;
        }
        return success;
    }

    // One piece of the thread's filler, made on first use.
    static std::string_view piece_of(unsigned thread) {
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> t;
            for (unsigned k = 0; k < stress::thread_count; ++k)
                t.emplace_back(stress::filler_piece, stress::filler_byte(k));
            return t;
        }();
        return texts[thread];
    }
};

template <>
struct pexora::Display<NestedLine> {
    static Result fmt(const NestedLine& nested, Formatter&) {
        pexora::print("{} {} {} end\n"_fmt, nested.kind, nested.thread, nested.message);
        return success;
    }
};

namespace {

void print_message(unsigned t, unsigned i) {
    switch (i % 4) {
        case 0: {
            const Filler filler{t, stress::filler_length(t, i)};
            pexora::print("line {} {} {} {} end\n"_fmt, t, i, filler.length, filler);
            break;
        }
        case 1: pexora::print("{}outer {} {} end\n"_fmt, NestedLine{"first", t, i}, t, i); break;
        case 2: pexora::print("split {} {} [{}] end\n"_fmt, t, i, NestedLine{"inner", t, i}); break;
        default: pexora::print("short {} {}\n"_fmt, t, i); break;
    }
}

void print_all(unsigned t, std::latch& start) {
    start.arrive_and_wait();  // all threads begin together, so that they contend from the first line
    for (unsigned i = 0; i < stress::messages_per_thread; ++i)
        print_message(t, i);
}

void main_sequence() {
    std::latch start{stress::thread_count};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < stress::thread_count; ++t)
        threads.emplace_back(print_all, t, std::ref(start));
    for (std::thread& thread : threads)
        thread.join();
}

}  // namespace

int main(int argc, char** argv) { return pexora::run_program(&main_sequence, argc, argv); }
