#include "pexora/fmt/core/string_format.hpp"

#include <span>
#include <string_view>

#include "pexora/fmt/core/buffer_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

namespace {

// Appends to a string; the string's own exceptions stop at this sink.
class StringAppendSink final : public TextSink {
public:
    explicit StringAppendSink(std::string& out) noexcept : out_{out} {}

    Result write_str(std::string_view text) noexcept override {
        try {
            out_.append(text);
            return success;
        } catch (...) {
            return FormatError{};
        }
    }

private:
    std::string& out_;
};

}  // namespace

std::string format(const Arguments& message) {
    const auto render = [&](TextSink& sink) { return write(sink, message); };
    return detail::format_rendered(detail::rendering_of(render));
}

Result format_to(std::string& out, const Arguments& message) {
    StringAppendSink sink{out};
    return write(sink, message);
}

namespace detail {

std::string format_rendered(Rendering render) {
    char area[format_stack_area];
    FixedBufferSink first{area};
    (void)render(first);
    if (!first.truncated()) return std::string{area, first.size()};
    std::string text(first.needed(), '\0');
    // A rendering is expected to write the same text both times; one that writes less the
    // second time leaves a shorter string, one that writes more is cut at the counted length.
    FixedBufferSink second{std::span<char>{text.data(), text.size()}};
    (void)render(second);
    text.resize(second.size());
    return text;
}

Result format_to_rendered(std::string& out, Rendering render) {
    StringAppendSink sink{out};
    return render(sink);
}

}  // namespace detail

}  // namespace pexora
