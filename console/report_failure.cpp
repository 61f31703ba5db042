/*
 * Writes a failure report to standard error in two steps, the head and then, by the backtrace
 * style, a backtrace or a one-time note. One mutex is held across both steps, so reports from
 * several threads come out one after another and each backtrace follows its own head.
 */
#include "pexora/console/report_failure.hpp"

#include <atomic>
#include <mutex>
#include <string_view>

#include "pexora/console/backtrace.hpp"
#include "pexora/console/stderr_message.hpp"
#include "pexora/console/thread_id.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/message_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"

namespace pexora::detail {
namespace {

using namespace pexora::literals;

std::mutex report_lock;
std::atomic<bool> first_report{true};

void write_report_head(const Arguments& message, const std::source_location& where) {
    write_to_stderr(format_args("\nthread '{}' ({}) panicked at {}:{}:{}:\n{}\n"_fmt, current_thread_name(),
                                os_thread_id(), std::string_view{where.file_name()}, where.line(),
                                where.column(), message));
}

}  // namespace

void report_failure(const Arguments& message, const std::source_location& where, unsigned failures_of_thread,
                    const void* failure_point) {
    const std::lock_guard hold{report_lock};
    const BacktraceStyle style = backtrace_style(failures_of_thread);
    write_report_head(message, where);
    if (style != BacktraceStyle::off) {
        write_backtrace(style, failure_point);
    } else if (first_report.exchange(false)) {
        // `exchange` yields the old value, so only the first report to get here writes the note;
        // one with a backtrace leaves the flag true.
        write_backtrace_note();
    }
}

}  // namespace pexora::detail
