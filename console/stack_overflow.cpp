#include "pexora/console/stack_overflow.hpp"

#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/io_error.hpp"
#include "pexora/console/memory_map.hpp"
#include "pexora/console/stderr_message.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/console/thread_id.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"

namespace pexora::detail {
namespace {

using namespace pexora::literals;

// The smallest alternate stack made, whatever the kernel's minimum: the report is rendered on it.
constexpr std::size_t min_alternate_stack_size = 8192;

// An address inside the stack of the thread that set up detection (null on every other thread).
// The stack's mapping is looked up from it only when a fault comes: reading the memory map costs
// more than the rest of a process's start-up together, and a run that never faults never needs it.
thread_local const void* stack_marker = nullptr;
// The size of the gap below a stack that counts as its guard (set before any handler is installed).
std::uintptr_t guard_gap_size = 0;

struct AlternateStack {
    void* mapping = nullptr;  // the inaccessible page, then the stack itself
    std::size_t mapping_size = 0;
    ThreadId owner = 0;
};
AlternateStack alternate_stack;

std::uintptr_t round_up(std::uintptr_t value, std::uintptr_t page) noexcept {
    return (value + page - 1) / page * page;
}

// How far below the lowest page of the stack's mapping a fault still counts as an overflow: the
// kernel's default stack guard gap (256 pages), which it keeps free of other mappings, and one
// page more. The stack grows down into this gap until its size limit, or the gap to the next
// mapping, stops it; a frame larger than a page then jumps past the first page and faults anywhere
// in this range (frames up to 1 MiB with 4 KiB pages).
constexpr std::uintptr_t guard_gap_pages = 256 + 1;

// Whether `address` lies in the gap below the mapping that holds the thread's stack.
bool below_stack(std::uintptr_t address) noexcept {
    if (stack_marker == nullptr) return false;
    const MappingRange stack = mapping_holding(stack_marker);
    if (!stack.found()) return false;
    const std::uintptr_t lowest = stack.begin > guard_gap_size ? stack.begin - guard_gap_size : 0;
    return address >= lowest && address < stack.begin;
}

[[noreturn]] void report_overflow() noexcept {
    write_to_stderr(format_args("\nthread '{}' ({}) has overflowed its stack\n"_fmt, current_thread_name(),
                                os_thread_id()));
    write_to_stderr(Arguments::from_str("fatal runtime error: stack overflow, aborting\n"));
    std::abort();
}

void restore_default_action(int signal_number) noexcept {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, nullptr);
}

// Any other fault: returning re-runs the faulting instruction, which now takes the default action.
void on_fault(int signal_number, siginfo_t* info, void*) {
    const int saved_errno = errno;
    if (below_stack(reinterpret_cast<std::uintptr_t>(info->si_addr))) report_overflow();
    restore_default_action(signal_number);
    errno = saved_errno;
}

bool alternate_stack_active() noexcept {
    stack_t current{};
    return ::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0;
}

void make_alternate_stack(std::size_t page) {
    const std::size_t size =
        round_up(std::max<std::size_t>(::getauxval(AT_MINSIGSTKSZ), min_alternate_stack_size), page);
    void* const mapping = system_calls.mmap(nullptr, page + size, PROT_READ | PROT_WRITE,
                                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED) {
        fatal_failure(
            format_args("failed to allocate an alternative stack: {}"_fmt, IoError::from_os_error(errno)));
    }
    if (system_calls.mprotect(mapping, page, PROT_NONE) != 0) {
        const IoError error = IoError::from_os_error(errno);
        ::munmap(mapping, page + size);
        fatal_failure(format_args("failed to set up alternative stack guard page: {}"_fmt, error));
    }
    stack_t stack{};
    stack.ss_sp = static_cast<char*>(mapping) + page;
    stack.ss_size = size;
    ::sigaltstack(&stack, nullptr);
    alternate_stack = {mapping, page + size, current_thread_id()};
}

// The handler decides, not the flags: a default disposition may carry SA_SIGINFO from whoever
// set it. With that flag the handler is read through `sa_sigaction`, the same storage.
bool has_default_action(int signal_number) noexcept {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) != 0) return false;
    if ((current.sa_flags & SA_SIGINFO) != 0) return current.sa_sigaction == nullptr;
    return current.sa_handler == SIG_DFL;
}

void install_handler(int signal_number) noexcept {
    struct sigaction action {};
    action.sa_sigaction = &on_fault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

void install_stack_overflow_detection() {
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    bool prepared = false;
    for (const int signal_number : {SIGSEGV, SIGBUS}) {
        if (!has_default_action(signal_number)) continue;
        if (!prepared) {
            if (!alternate_stack_active()) make_alternate_stack(page);
            guard_gap_size = guard_gap_pages * page;
            stack_marker = __builtin_frame_address(0);
            prepared = true;
        }
        install_handler(signal_number);
    }
}

void remove_alternate_signal_stack() noexcept {
    if (alternate_stack.mapping == nullptr || alternate_stack.owner != current_thread_id()) return;
    stack_t disable{};
    disable.ss_flags = SS_DISABLE;
    ::sigaltstack(&disable, nullptr);
    ::munmap(alternate_stack.mapping, alternate_stack.mapping_size);
    alternate_stack = {};
}

}  // namespace pexora::detail
