#include "console/report_failure.hpp"

#include <atomic>
#include <mutex>
#include <string_view>

#include "console/backtrace.hpp"
#include "console/stderr_message.hpp"
#include "console/thread_id.hpp"
#include "fmt/core/format_string.hpp"
#include "fmt/forms/integer/integer_form.hpp"
#include "fmt/forms/message_form.hpp"
#include "fmt/forms/text/text_form.hpp"

namespace pexora::detail {
namespace {

using namespace pexora::literals;

std::mutex report_lock;
std::atomic<bool> first_report{true};

void write_report_head(const Arguments& message, const std::source_location& where) {
    write_to_stderr(format_args("\nthread '{}' ({}) panicked at {}:{}:{}:\n{}\n"_fmt, current_thread_name(),
                                os_thread_id(), std::string_view{where.file_name()}, where.line(), where.column(),
                                message));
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
        write_backtrace_note();
    }
}

}  // namespace pexora::detail
