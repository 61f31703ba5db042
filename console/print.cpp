#include "pexora/console/print.hpp"

#include <string_view>

#include "pexora/console/fatal_failure.hpp"
#include "pexora/console/io_error.hpp"
#include "pexora/console/lock_order.hpp"
#include "pexora/console/stdout_handle.hpp"
#include "pexora/console/stdout_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

using detail::rendering_failed_message;
using detail::stdout_name;

}  // namespace

void print(const Arguments& message) {
    detail::StdoutHandle& handle = detail::stdout_handle();
    if (!detail::lock_stdout(handle.lock))
        detail::fatal_failure(Arguments::from_str("lock count overflow in reentrant mutex"));
    detail::RecursiveLockHold hold{handle.lock};
    // A block-buffered writer of this thread holds the lock: the text goes into its buffer, in order.
    if (handle.bulk != nullptr) return detail::print_into_block(*handle.bulk, message);
    // The sink lives and ends inside the hold: its window's bytes are in the buffer by now.
    const detail::StdoutRendering rendered = detail::render_to_stdout(handle, message);
    if (rendered.failed && !rendered.error)
        detail::fatal_failure(Arguments::from_str(rendering_failed_message));
    hold.release();
    if (!rendered.failed) return;
    const IoError error = *rendered.error;
    detail::fatal_failure(format_args("failed printing to {}: {}"_fmt, stdout_name, error));
}

namespace detail {

void report_format_fault(std::string_view text, const FormatStringFault& fault) {
    fatal_failure(
        format_args("invalid format string {:?}: {} (at offset {})"_fmt, text, fault.what(), fault.offset));
}

}  // namespace detail

}  // namespace pexora
