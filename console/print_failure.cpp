/*
 * Turns the outcome of a finished rendering into a plain return or a fatal failure.
 */
#include "pexora/console/print_failure.hpp"

#include <string_view>

#include "pexora/console/fatal_failure.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/forms/message_form.hpp"

namespace pexora::detail {
namespace {

using namespace pexora::literals;

constexpr std::string_view rendering_failed_message =
    "a value's rendering operation reported an error although the destination accepted everything";

}  // namespace

void check_printed(Result rendered, const std::optional<IoError>& error, const Arguments& destination,
                   std::source_location where) {
    // Tested before `rendered`: when both report trouble, the output error is the one to name,
    // since the other message claims that the destination accepted everything.
    if (error) fatal_failure(format_args("failed printing to {}: {}"_fmt, destination, *error), where);
    if (rendered.is_error()) fatal_failure(Arguments::from_str(rendering_failed_message), where);
}

}  // namespace pexora::detail
