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

constexpr std::string_view stdout_name = "stdout";

constexpr std::string_view rendering_failed_message =
    "a value's rendering operation reported an error although standard output accepted everything";

}  // namespace

void print(const Arguments& message) {
    detail::StdoutHandle& handle = detail::stdout_handle();
    if (!detail::lock_stdout(handle.lock))
        detail::fatal_failure(Arguments::from_str("lock count overflow in reentrant mutex"));
    detail::RecursiveLockHold hold{handle.lock};
    detail::StdoutSink sink{handle};
    const Result rendered = write(sink, message);
    if (rendered.is_error() && !sink.error())
        detail::fatal_failure(Arguments::from_str(rendering_failed_message));
    hold.release();
    if (!rendered.is_error()) return;
    const IoError error = *sink.error();
    detail::fatal_failure(format_args("failed printing to {}: {}"_fmt, stdout_name, error));
}

}  // namespace pexora
