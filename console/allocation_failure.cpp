#include "pexora/console/allocation_failure.hpp"

#include <cstdlib>

#include "pexora/console/backtrace.hpp"
#include "pexora/console/stderr_message.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora::detail {

using namespace pexora::literals;

void allocation_failure(std::size_t size) {
    write_to_stderr(format_args("memory allocation of {} bytes failed\n"_fmt, size));
    // Counted as the thread's first failure: the style then comes from the variable alone.
    write_backtrace_or_note(backtrace_style(1), __builtin_return_address(0));
    std::abort();
}

}  // namespace pexora::detail
