#include "pexora/console/stderr_message.hpp"

#include <cstring>
#include <string_view>

#include "pexora/console/write_raw.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {
namespace {

// Collects a rendering in a fixed area; fails, keeping nothing more, once the area would overflow.
class ReportArea final : public TextSink {
public:
    Result write_str(std::string_view text) override {
        if (text.size() > sizeof area_ - length_) return FormatError{};
        std::memcpy(area_ + length_, text.data(), text.size());
        length_ += text.size();
        return success;
    }
    [[nodiscard]] std::string_view text() const noexcept { return {area_, length_}; }

private:
    char area_[report_area_size];
    std::size_t length_ = 0;
};

// Writes every piece straight to descriptor 2; the first failed write stops the rendering.
class StderrSink final : public TextSink {
public:
    Result write_str(std::string_view text) override {
        if (write_raw(stderr_descriptor, text).is_error()) return FormatError{};
        return success;
    }
};

}  // namespace

void write_to_stderr(const Arguments& text) {
    ReportArea area;
    if (write(area, text)) {
        (void)write_raw(stderr_descriptor, area.text());
        return;
    }
    StderrSink direct;
    (void)write(direct, text);
}

}  // namespace pexora::detail
