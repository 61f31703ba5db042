// A program built on run_program for the process tests: it runs one scenario as its main
// sequence and can replace the console layer's system calls to inject failures and log calls.
//
// Usage: console_probe [--inject=MODE]... SCENARIO [ARGUMENTS...]
//
// When descriptor 3 is open, every call through the seam is logged there as one token:
//   d<n>  write(1) asking for n bytes straight from a message's own text (not copied)
//   w<n>  write(1) asking for n bytes from elsewhere (the line buffer)
//   e<n>  write(2) of n bytes
//   i     write(1) made to fail with EINTR       b  write(1) made to fail with EBADF
//   z     write(1) made to report 0 bytes         p  a print begins        x  the main sequence ended
//   a<n>  the line buffer's storage of n bytes allocated
// Injection modes: eintr (every other write(1) fails with EINTR), short=N (write(1) takes at most
// N bytes), zero=K (the K-th write(1) reports 0 bytes), ebadf, stderr-eio, no-memory, no-sigpipe,
// no-mmap, no-mprotect.

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "pexora/console/buffered_stdout.hpp"
#include "pexora/console/eprint.hpp"
#include "pexora/console/exit_cleanup.hpp"
#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/print.hpp"
#include "pexora/console/run_program.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/fmt/fmt.hpp"

namespace {

using namespace pexora::literals;
using pexora::Arguments;
using pexora::Piece;

constexpr int log_descriptor = 3;

struct Injection {
    bool eintr = false;
    std::size_t short_limit = 0;
    unsigned zero_at = 0;
    bool ebadf = false;
    bool stderr_eio = false;
};
Injection injection;
unsigned stdout_calls = 0;
bool logging = false;

std::vector<std::string> scenario_args;
// The texts of the messages printed by the "pieces" scenario, to tell direct writes apart.
std::vector<std::string> message_texts;

void log_token(std::string_view token) {
    if (!logging) return;
    const std::string line = std::string(token) + " ";
    (void)!::write(log_descriptor, line.data(), line.size());
}

bool inside_a_message(const void* bytes) {
    return std::any_of(message_texts.begin(), message_texts.end(), [&](const std::string& text) {
        const char* p = static_cast<const char*>(bytes);
        return p >= text.data() && p < text.data() + text.size();
    });
}

ssize_t failing(int error, std::string_view token) {
    log_token(token);
    errno = error;
    return -1;
}

ssize_t probe_stdout_write(const void* bytes, std::size_t count) {
    ++stdout_calls;
    if (injection.eintr && stdout_calls % 2 == 1) return failing(EINTR, "i");
    if (injection.ebadf) return failing(EBADF, "b");
    if (injection.zero_at == stdout_calls) {
        log_token("z");
        return 0;
    }
    log_token((inside_a_message(bytes) ? "d" : "w") + std::to_string(count));
    if (injection.short_limit != 0) count = std::min(count, injection.short_limit);
    return ::write(1, bytes, count);
}

ssize_t probe_write(int descriptor, const void* bytes, std::size_t count) {
    if (descriptor == 1) return probe_stdout_write(bytes, count);
    if (descriptor == 2 && injection.stderr_eio) return failing(EIO, "e!");
    log_token("e" + std::to_string(count));
    return ::write(descriptor, bytes, count);
}

void* probe_allocate(std::size_t size) {
    log_token("a" + std::to_string(size));
    return std::malloc(size);
}

void apply_injection(std::string_view mode) {
    auto& calls = pexora::detail::system_calls;
    if (mode == "eintr") injection.eintr = true;
    if (mode.starts_with("short=")) injection.short_limit = std::stoul(std::string(mode.substr(6)));
    if (mode.starts_with("zero=")) injection.zero_at = unsigned(std::stoul(std::string(mode.substr(5))));
    if (mode == "ebadf") injection.ebadf = true;
    if (mode == "stderr-eio") injection.stderr_eio = true;
    if (mode == "no-memory") calls.allocate = [](std::size_t) -> void* { return nullptr; };
    if (mode == "no-sigpipe") calls.signal = [](int, sighandler_t) { return SIG_ERR; };
    if (mode == "dfl-siginfo") {
        // The default action, but with the flag that says a three-argument handler is set.
        struct sigaction action {};
        action.sa_sigaction = nullptr;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGSEGV, &action, nullptr);
    }
    if (mode == "no-mmap") {
        calls.mmap = [](void*, std::size_t, int, int, int, off_t) -> void* {
            errno = ENOMEM;
            return MAP_FAILED;
        };
    }
    if (mode == "no-mprotect") {
        calls.mprotect = [](void*, std::size_t, int) {
            errno = EACCES;
            return -1;
        };
    }
}

// ---- values used by the scenarios ----

struct NestedPrinter {};
struct NestedLinePrinter {};
struct ExitingValue {};
struct BulkWritingValue {};
struct FailingValue {};
struct FailingInReport {};

}  // namespace

template <>
struct pexora::Display<NestedPrinter> {
    static Result fmt(const NestedPrinter&, Formatter& f) {
        pexora::print("(inner {})"_fmt, 42);
        return f.write_str("v");
    }
};

// A whole line printed from inside the outer line, as one literal.
template <>
struct pexora::Display<NestedLinePrinter> {
    static Result fmt(const NestedLinePrinter&, Formatter& f) {
        pexora::print(Arguments::from_str("[line]\n"));
        return f.write_str("v");
    }
};

// Ends the process halfway through its line: what was rendered of it is written at exit.
template <>
struct pexora::Display<ExitingValue> {
    static Result fmt(const ExitingValue&, Formatter& f) {
        if (!f.write_str("partial")) return FormatError{};
        std::exit(5);
    }
};

// A block-buffered writer made and ended inside the outer line.
template <>
struct pexora::Display<BulkWritingValue> {
    static Result fmt(const BulkWritingValue&, Formatter& f) {
        {
            pexora::BufferedStdout out;
            out.print("bulk {}\n"_fmt, 1);
        }
        return f.write_str("v");
    }
};

template <>
struct pexora::Display<FailingValue> {
    static Result fmt(const FailingValue&, Formatter& f) {
        if (!f.write_str("partial")) return FormatError{};
        return FormatError{};
    }
};

template <>
struct pexora::Display<FailingInReport> {
    static Result fmt(const FailingInReport&, Formatter&) {
        pexora::detail::fatal_failure(Arguments::from_str("second failure"));
    }
};

namespace {

// Prints each argument as one message; '|' separates its literal pieces.
void print_pieces() {
    for (const std::string& message : message_texts) {
        std::vector<std::size_t> starts{0};
        for (std::size_t i = 0; i < message.size(); ++i) {
            if (message[i] == '|') starts.push_back(i + 1);
        }
        std::vector<Piece> pieces;
        for (std::size_t k = 0; k < starts.size(); ++k) {
            const std::size_t end = k + 1 < starts.size() ? starts[k + 1] - 1 : message.size();
            pieces.push_back(Piece::literal(std::string_view{message}.substr(starts[k], end - starts[k])));
        }
        log_token("p");
        pexora::print(Arguments::new_(pieces, {}));
    }
}

void print_lines() {
    const int count = scenario_args.empty() ? 3 : std::stoi(scenario_args[0]);
    for (int i = 0; i < count; ++i) {
        log_token("p");
        pexora::print("line {}\n"_fmt, i);
    }
}

void print_nested() { pexora::print("outer [{}]\n"_fmt, NestedPrinter{}); }

void print_nested_line() { pexora::print("outer [{}]\n"_fmt, NestedLinePrinter{}); }

void exit_inside_value() { pexora::print("before {} after\n"_fmt, ExitingValue{}); }

void bulk_inside_value() { pexora::print("outer [{}]\n"_fmt, BulkWritingValue{}); }

// Each line is several pieces, so two threads printing unserialised would mix them.
void print_from_threads() {
    const int thread_count = std::stoi(scenario_args.at(0));
    const int lines = std::stoi(scenario_args.at(1));
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([t, lines] {
            for (int i = 0; i < lines; ++i)
                pexora::print("thread {} line {} {} {} end\n"_fmt, t, i, t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

void print_after_cleanup() {
    log_token("p");
    pexora::print("a"_fmt);
    pexora::detail::exit_cleanup();
    log_token("c");
    message_texts = {"x", "y", "z\n"};
    const Piece pieces[] = {Piece::literal(message_texts[0]), Piece::literal(message_texts[1]),
                            Piece::literal(message_texts[2])};
    log_token("p");
    pexora::print(Arguments::new_(pieces, {}));
}

void print_failing_value() { pexora::print("before {} after\n"_fmt, FailingValue{}); }

void fail_with_long_message() {
    static const std::string long_text(600, 'L');
    pexora::detail::fatal_failure(Arguments::from_str(long_text));
}

void fail_inside_report() {
    pexora::detail::fatal_failure(format_args("first failure {}"_fmt, FailingInReport{}));
}

// A first failure on a thread of its own (caught there, as only run_program would otherwise),
// then one on the main thread.
void fail_on_two_threads() {
    std::thread other{[] {
        try {
            const pexora::detail::FailureCatcher catcher;
            pexora::print("from the other thread\n"_fmt);
        } catch (const pexora::detail::FatalFailure&) {
        }
    }};
    other.join();
    pexora::print("from the main thread\n"_fmt);
}

// Deeper than any stack reaches; the array keeps each frame alive and stops a tail call. The
// first byte written is the frame's lowest, so a frame larger than a page jumps past the page
// below the stack (this file is built without stack clash protection, as a user's code may be).
volatile long recursion_limit = 1L << 40;

template <std::size_t FrameSize>
[[gnu::noinline]] long recurse(long depth) {
    volatile char frame[FrameSize];
    frame[0] = char(depth);
    if (depth == recursion_limit) return 0;
    return recurse<FrameSize>(depth + 1) + frame[0];
}

void overflow_stack() {
    const std::string size = scenario_args.empty() ? "256" : scenario_args[0];
    if (size == "16384") std::exit(int(recurse<16384>(0)));
    if (size == "65536") std::exit(int(recurse<65536>(0)));
    if (size == "524288") std::exit(int(recurse<524288>(0)));
    if (size == "1048576") std::exit(int(recurse<1048576>(0)));
    std::exit(int(recurse<256>(0)));
}

// A fault outside any stack guard: an inaccessible page of its own.
void fault_elsewhere() {
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}

bool is_dev_null(int descriptor) {
    struct stat seen {
    }, null{};
    return ::fstat(descriptor, &seen) == 0 && ::stat("/dev/null", &null) == 0 &&
           seen.st_rdev == null.st_rdev && S_ISCHR(seen.st_mode);
}

void check_descriptors() {
    for (int descriptor = 0; descriptor < 3; ++descriptor)
        log_token(is_dev_null(descriptor) ? "null" : "other");
    message_texts = {"into the void\n"};
    pexora::print(Arguments::from_str(message_texts[0]));
}

void print_nothing() {}

// Another thread holds standard output (in the middle of a line) when the main sequence ends.
std::atomic<bool> holder_inside{false};
struct BlockingValue {};

}  // namespace

template <>
struct pexora::Display<BlockingValue> {
    static Result fmt(const BlockingValue&, Formatter&) {
        holder_inside = true;
        for (;;)
            ::pause();
    }
};

namespace {

void end_while_another_thread_prints() {
    std::thread holder{[] { pexora::print("held {}\n"_fmt, BlockingValue{}); }};
    holder.detach();
    while (!holder_inside)
        std::this_thread::yield();
}

// ---- the ways out of a process ----

// A usage line without a line feed, then std::exit from inside the main sequence.
void exit_with_pending_text() {
    pexora::print("usage: tool FILE"_fmt);
    std::exit(3);
}

// Worker threads printing until standard output fails under them.
void fail_on_worker_threads() {
    const int thread_count = std::stoi(scenario_args.at(0));
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([t] {
            for (int i = 0;; ++i)
                pexora::print("worker {} line {}\n"_fmt, t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

// A main sequence that swallows every exception, then ends normally or by std::exit(0).
void swallow_failure() {
    try {
        for (int i = 0; i < 3; ++i)
            pexora::print("line {}\n"_fmt, i);
    } catch (...) {
    }
    log_token("swallowed");
    if (!scenario_args.empty() && scenario_args[0] == "exit") std::exit(0);
}

// Printing from a destructor, which is noexcept: unwinding from there would end in terminate.
struct PrintsWhenDestroyed {
    PrintsWhenDestroyed() = default;
    PrintsWhenDestroyed(const PrintsWhenDestroyed&) = delete;
    PrintsWhenDestroyed& operator=(const PrintsWhenDestroyed&) = delete;
    ~PrintsWhenDestroyed() { pexora::print("from a destructor\n"_fmt); }
};

void print_in_destructor() { const PrintsWhenDestroyed printer; }

void print_from_signal_handler(int) { pexora::print("from a signal handler\n"_fmt); }

// One line larger than a pipe holds, to a pipe nobody reads: the write blocks, and the alarm's
// handler prints while it does.
void print_while_blocked() {
    ::signal(SIGALRM, &print_from_signal_handler);
    ::alarm(1);
    static const std::string line = std::string(1 << 20, 'x') + "\n";
    message_texts = {line};
    pexora::print(Arguments::from_str(message_texts[0]));
}

// Each of two threads renders, for one console stream, a value that writes to the other stream;
// with a lock order that could cycle, the two would soon wait for each other for ever.
struct EprintsWhilePrinted {};
struct PrintsWhileEprinted {};

}  // namespace

template <>
struct pexora::Display<EprintsWhilePrinted> {
    static Result fmt(const EprintsWhilePrinted&, Formatter& f) {
        pexora::eprint("e"_fmt);
        return f.write_str("p");
    }
};

template <>
struct pexora::Display<PrintsWhileEprinted> {
    static Result fmt(const PrintsWhileEprinted&, Formatter& f) {
        pexora::print("p"_fmt);
        return f.write_str("e");
    }
};

namespace {

void print_and_eprint_crosswise() {
    const int rounds = std::stoi(scenario_args.at(0));
    // A message longer than eprint's area holds standard error's lock across its writes.
    static const std::string long_text(1500, 'l');
    ::alarm(30);  // a deadlock ends the probe by SIGALRM instead of hanging the test
    std::thread printer{[rounds] {
        for (int i = 0; i < rounds; ++i)
            pexora::print("{}\n"_fmt, EprintsWhilePrinted{});
    }};
    std::thread eprinter{[rounds] {
        const std::string_view text = long_text;
        for (int i = 0; i < rounds; ++i) {
            pexora::eprint("{}\n"_fmt, PrintsWhileEprinted{});
            pexora::eprint("{}{}\n"_fmt, text, PrintsWhileEprinted{});
        }
    }};
    printer.join();
    eprinter.join();
    pexora::print("\n"_fmt);
}

void eprint_failing_value() {
    pexora::eprint("before {} after\n"_fmt, FailingValue{});
    log_token("went-on");
}

// ---- block-buffered output ----

void print_in_bulk() {
    const int count = std::stoi(scenario_args.at(0));
    pexora::BufferedStdout out;
    for (int i = 0; i < count; ++i)
        out.print("line {} value {} name {}\n"_fmt, i, i * 0.25, std::string_view{"bulk"});
}

// print's pending text, a writer, the same thread's print inside its scope, print after it.
void print_around_bulk() {
    pexora::print("before "_fmt);
    {
        pexora::BufferedStdout out;
        out.print("a\n"_fmt);
        pexora::print("b\n"_fmt);
        out.print("c\n"_fmt);
        log_token("scope-end");
    }
    message_texts = {"after\n"};
    pexora::print(Arguments::from_str(message_texts[0]));
}

void flush_bulk() {
    pexora::BufferedStdout out;
    out.print("x\n"_fmt);
    out.flush();
    log_token("flushed");
    out.print("y\n"_fmt);
}

void exit_inside_bulk() {
    pexora::BufferedStdout out;
    out.print("kept\n"_fmt);
    std::exit(0);
}

void bulk_failing_value() {
    pexora::BufferedStdout out;
    out.print("before {} after\n"_fmt, FailingValue{});
}

struct Scenario {
    std::string_view name;
    void (*main_sequence)();
};

constexpr Scenario scenarios[] = {
    {"pieces", print_pieces},
    {"lines", print_lines},
    {"nested", print_nested},
    {"nested-line", print_nested_line},
    {"exit-in-value", exit_inside_value},
    {"bulk-in-value", bulk_inside_value},
    {"threads", print_from_threads},
    {"after-cleanup", print_after_cleanup},
    {"failing-value", print_failing_value},
    {"long-failure", fail_with_long_message},
    {"failure-in-report", fail_inside_report},
    {"two-threads-fail", fail_on_two_threads},
    {"overflow", overflow_stack},
    {"fault", fault_elsewhere},
    {"descriptors", check_descriptors},
    {"nothing", print_nothing},
    {"busy-at-exit", end_while_another_thread_prints},
    {"exit-pending", exit_with_pending_text},
    {"worker-threads", fail_on_worker_threads},
    {"swallow", swallow_failure},
    {"destructor-print", print_in_destructor},
    {"signal-print", print_while_blocked},
    {"crosswise", print_and_eprint_crosswise},
    {"eprint-failing-value", eprint_failing_value},
    {"bulk", print_in_bulk},
    {"bulk-around", print_around_bulk},
    {"bulk-flush", flush_bulk},
    {"bulk-exit", exit_inside_bulk},
    {"bulk-failing-value", bulk_failing_value},
};

// A main sequence with the C-level main's signature, yielding the status it is given after text
// without a line feed; after a broken pipe it goes on and yields 0.
int yield_status(int argc, char** argv) {
    try {
        pexora::print("pending"_fmt);
        if (std::string_view{argv[argc - 1]} == "after-failure") pexora::print("line\n"_fmt);
    } catch (...) {
    }
    return std::string_view{argv[argc - 1]} == "after-failure" ? 0 : std::atoi(argv[argc - 1]);
}

void (*chosen)() = nullptr;

}  // namespace

// Outside the anonymous namespace, so that backtraces can name it.
namespace console_probe {

[[gnu::noinline]] void main_sequence() {
    chosen();
    log_token("x");
}

}  // namespace console_probe

int main(int argc, char** argv) {
    logging = ::fcntl(log_descriptor, F_GETFD) != -1;
    pexora::detail::system_calls.allocate = &probe_allocate;
    int next = 1;
    for (; next < argc && std::string_view{argv[next]}.starts_with("--inject="); ++next) {
        apply_injection(std::string_view{argv[next]}.substr(9));
    }
    pexora::detail::system_calls.write = &probe_write;
    if (next >= argc) return 2;
    if (std::string_view{argv[next]} == "yield-status") return pexora::run_program(&yield_status, argc, argv);
    for (const Scenario& scenario : scenarios) {
        if (scenario.name == argv[next]) chosen = scenario.main_sequence;
    }
    if (chosen == nullptr) return 2;
    scenario_args.assign(argv + next + 1, argv + argc);
    if (chosen == &print_pieces) message_texts = scenario_args;
    return pexora::run_program(&console_probe::main_sequence, argc, argv);
}
