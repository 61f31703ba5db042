/*
 * Writes the stack part of a failure report to standard error, either a one-line note or a
 * numbered list of frames. The list begins as return addresses from backtrace(), is trimmed unless
 * the style is full, and is then printed frame by frame with names found through dladdr. Lookups
 * go through call_site, so a name belongs to the function that made the call, while the address
 * printed is the unchanged return address.
 */
#include "pexora/console/backtrace.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "pexora/console/stderr_message.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"

namespace pexora::detail {
namespace {

using namespace pexora::literals;

// A return address points just past its call; the byte before it lies inside the calling
// function even when the call was the function's last instruction.
const void* call_site(const void* return_address) noexcept {
    return static_cast<const char*>(return_address) - 1;
}

const void* object_base(const void* address) noexcept {
    Dl_info info{};
    return ::dladdr(call_site(address), &info) != 0 ? info.dli_fbase : nullptr;
}

bool in_c_library(const void* address) noexcept {
    // The + 1 cancels the byte that call_site takes off, so the lookup lands on the first byte of
    // abort. If it finds nothing, every answer is false and brief_frames trims nothing from the
    // outer end.
    static const void* const c_library = object_base(reinterpret_cast<const char*>(&::abort) + 1);
    return c_library != nullptr && object_base(address) == c_library;
}

// The frames the brief style keeps: from the failure point down to the program's own entry,
// without the C library code that called it (and the executable's start symbol below that).
std::span<void* const> brief_frames(std::span<void* const> frames, const void* failure_point) noexcept {
    // Frames run from innermost to outermost. Given 7 frames with failure_point at index 2, C
    // library code at 4 and 5 and the start symbol at 6, begin is 2 and end goes from 7 to 6 to 4,
    // so frames 2 and 3 remain.
    std::size_t begin = 0;
    while (begin < frames.size() && frames[begin] != failure_point)
        ++begin;
    // The match is on the exact return address; without one, the list starts at the innermost
    // frame instead of coming out empty.
    if (begin == frames.size()) begin = 0;
    std::size_t end = frames.size();
    // The start symbol lies outside the C library, so it has to go first or the loop below would
    // stop at it at once.
    if (end >= 2 && !in_c_library(frames[end - 1]) && in_c_library(frames[end - 2])) --end;
    while (end > begin + 1 && in_c_library(frames[end - 1]))
        --end;
    return frames.subspan(begin, end - begin);
}

// The address is passed with new_debug, so it is the debug form that has to be switched to
// hexadecimal.
constexpr FormattingOptions hex_digits = FormattingOptions{}.with_debug_lower_hex();

constexpr Piece named_frame[] = {
    Piece::literal("  "),  Piece::placeholder(), Piece::literal(": 0x"), Piece::placeholder(hex_digits),
    Piece::literal(" - "), Piece::placeholder(), Piece::literal("\n"),
};
constexpr Piece unnamed_frame[] = {
    Piece::literal("  "),
    Piece::placeholder(),
    Piece::literal(": 0x"),
    Piece::placeholder(hex_digits),
    Piece::literal(" - <unknown> in "),
    Piece::placeholder(),
    Piece::literal("\n"),
};

// The demangled name where the symbol is a C++ one, else the symbol as it stands.
class SymbolName {
public:
    explicit SymbolName(const char* symbol) noexcept {
        int status = 0;
        // Yields null for a name that is not a mangled C++ one, otherwise a malloc'd buffer. text_
        // may point into that buffer, so it is valid only while this object lives, and a copy
        // would free the buffer twice.
        demangled_ = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
        text_ = demangled_ != nullptr ? demangled_ : symbol;
    }
    SymbolName(const SymbolName&) = delete;
    SymbolName& operator=(const SymbolName&) = delete;
    ~SymbolName() { std::free(demangled_); }
    [[nodiscard]] std::string_view text() const noexcept { return text_; }

private:
    char* demangled_ = nullptr;
    std::string_view text_;
};

void write_frame(std::size_t index, const void* address) {
    const auto value = std::uint64_t(reinterpret_cast<std::uintptr_t>(address));
    Dl_info info{};
    const bool found = ::dladdr(call_site(address), &info) != 0;
    // dladdr can find the object but no symbol, as for a function absent from the dynamic symbol
    // table; the object's path is then printed, or "?" if even that is unknown.
    if (found && info.dli_sname != nullptr) {
        const SymbolName name{info.dli_sname};
        const std::string_view text = name.text();
        const Argument args[] = {Argument::new_display(index), Argument::new_debug(value),
                                 Argument::new_display(text)};
        write_to_stderr(Arguments::new_(named_frame, args));
        return;
    }
    const std::string_view object = found && info.dli_fname != nullptr ? info.dli_fname : "?";
    const Argument args[] = {Argument::new_display(index), Argument::new_debug(value),
                             Argument::new_display(object)};
    write_to_stderr(Arguments::new_(unnamed_frame, args));
}

}  // namespace

void write_backtrace(BacktraceStyle style, const void* failure_point) {
    void* frames[max_backtrace_frames];
    const int count = ::backtrace(frames, max_backtrace_frames);
    std::span<void* const> shown{frames, std::size_t(count > 0 ? count : 0)};
    if (style != BacktraceStyle::full) shown = brief_frames(shown, failure_point);
    write_to_stderr(Arguments::from_str("stack backtrace:\n"));
    for (std::size_t i = 0; i < shown.size(); ++i)
        write_frame(i, shown[i]);
}

void prime_backtrace() noexcept {
    static std::atomic<bool> primed{false};
    // The style is tested first, so a call made with backtraces off does not use up the single
    // priming.
    if (backtrace_style(1) == BacktraceStyle::off || primed.exchange(true)) return;
    void* frame = nullptr;
    (void)::backtrace(&frame, 1);
}

void write_backtrace_note() {
    write_to_stderr(format_args("note: run with `{}=1` environment variable to display a backtrace\n"_fmt,
                                std::string_view{backtrace_variable}));
}

void write_backtrace_or_note(BacktraceStyle style, const void* failure_point) {
    if (style == BacktraceStyle::off) {
        write_backtrace_note();
    } else {
        write_backtrace(style, failure_point);
    }
}

}  // namespace pexora::detail
