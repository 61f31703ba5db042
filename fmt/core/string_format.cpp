#include "pexora/fmt/core/string_format.hpp"

#include <algorithm>
#include <span>
#include <string_view>

#include "pexora/fmt/core/buffer_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

namespace {

// Keeps the first `format_stack_area` bytes and counts them all. It never fails, so a
// rendering only stops early when a rendering operation fails on its own.
class CountingArea final : public TextSink {
public:
    Result write_str(std::string_view text) override {
        if (count_ < sizeof area_) {
            const std::size_t kept = std::min(text.size(), sizeof area_ - count_);
            std::copy_n(text.data(), kept, area_ + count_);
        }
        count_ += text.size();
        return success;
    }
    [[nodiscard]] bool fitted() const noexcept { return count_ <= sizeof area_; }
    [[nodiscard]] std::size_t count() const noexcept { return count_; }
    [[nodiscard]] std::string_view text() const noexcept { return {area_, std::min(count_, sizeof area_)}; }

private:
    char area_[format_stack_area];
    std::size_t count_ = 0;
};

}  // namespace

std::string format(const Arguments& message) {
    CountingArea first;
    (void)write(first, message);
    if (first.fitted()) return std::string{first.text()};
    std::string text(first.count(), '\0');
    // A rendering is expected to write the same text both times; one that writes less the
    // second time leaves a shorter string, one that writes more is cut at the counted length.
    const FormatToResult second = format_to(std::span<char>{text.data(), text.size()}, message);
    text.resize(second.size);
    return text;
}

}  // namespace pexora
