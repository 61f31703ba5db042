#include "pexora/console/descriptor_sink.hpp"

#include "pexora/console/print_failure.hpp"
#include "pexora/console/write_raw.hpp"
#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora {

using namespace pexora::literals;

DescriptorSink::~DescriptorSink() { (void)flush(); }

Result DescriptorSink::send(std::string_view bytes) {
    if (error_) return FormatError{};
    const IoResult written = detail::write_raw(descriptor_, bytes);
    if (!written.is_error()) return success;
    error_ = written.error();
    // Nothing more is gathered once the descriptor has failed.
    set_window(nullptr, nullptr);
    return FormatError{};
}

Result DescriptorSink::flush() {
    if (error_) return FormatError{};
    const std::string_view bytes = gathered();
    if (bytes.empty()) return success;
    if (!send(bytes)) return FormatError{};
    restart_window();
    return success;
}

Result DescriptorSink::write_str(std::string_view text) noexcept {
    if (!flush()) return FormatError{};
    if (text.size() >= descriptor_sink_capacity) return send(text);
    // The window is empty now and the text shorter than it.
    return append(text);
}

void print(Descriptor destination, const Arguments& message) {
    DescriptorSink sink{destination.number};
    const Result rendered = write(sink, message);
    const Result flushed = sink.flush();
    detail::check_printed(rendered.is_error() ? rendered : flushed, sink.error(),
                          format_args("descriptor {}"_fmt, destination.number));
}

}  // namespace pexora
