/*
 * Prints one message through a temporary sink and reports any failure.
 */
#include "pexora/console/descriptor_sink.hpp"

#include "pexora/console/print_failure.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

using namespace pexora::literals;

void print(Descriptor destination, const Arguments& message) {
    DescriptorSink sink{destination.number};
    const Result rendered = write(sink, message);
    // Flushed even after a failed rendering, so the text before the error still goes out; the
    // rendering's error takes precedence.
    const Result flushed = sink.flush();
    detail::check_printed(rendered.is_error() ? rendered : flushed, sink.error(),
                          format_args("descriptor {}"_fmt, destination.number));
}

}  // namespace pexora
