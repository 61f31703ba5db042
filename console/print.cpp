#include "pexora/console/print.hpp"

#include <optional>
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

// A literal is a single piece: it goes to `write_all` as the sink would pass it on, without a
// sink or its window. An enclosing print's window (a value's rendering that prints) is settled
// before and offered again after.
std::optional<IoError> write_literal(detail::StdoutHandle& handle, std::string_view text) {
    handle.settle_print_window();
    const IoResult written = handle.write_all(text);
    if (handle.print_sink != nullptr) handle.print_sink->open_window();
    if (written.is_error()) return written.error();
    return std::nullopt;
}

// Renders `message` through a sink that lives inside the caller's hold of the lock: it gives its
// window's bytes to the buffer when it ends. Yields the output error that stopped the rendering;
// a rendering that failed while the output took everything is fatal here.
std::optional<IoError> render_message(detail::StdoutHandle& handle, const Arguments& message) {
    detail::StdoutSink sink{handle};
    if (!write(sink, message).is_error()) return std::nullopt;
    if (!sink.error()) detail::fatal_failure(Arguments::from_str(rendering_failed_message));
    return sink.error();
}

}  // namespace

void print(const Arguments& message) {
    detail::StdoutHandle& handle = detail::stdout_handle();
    if (!detail::lock_stdout(handle.lock))
        detail::fatal_failure(Arguments::from_str("lock count overflow in reentrant mutex"));
    detail::RecursiveLockHold hold{handle.lock};
    // A block-buffered writer of this thread holds the lock: the text goes into its buffer, in order.
    if (handle.bulk != nullptr) return detail::print_into_block(*handle.bulk, message);
    const std::optional<IoError> error = message.is_literal_only() ? write_literal(handle, message.literal())
                                                                   : render_message(handle, message);
    hold.release();
    if (!error) return;
    detail::fatal_failure(format_args("failed printing to {}: {}"_fmt, stdout_name, *error));
}

namespace detail {

void report_format_fault(std::string_view text, const FormatStringFault& fault) {
    fatal_failure(
        format_args("invalid format string {:?}: {} (at offset {})"_fmt, text, fault.what(), fault.offset));
}

}  // namespace detail

}  // namespace pexora
