#pragma once

// Counting what a message would write, without writing it: `formatted_size`.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

// A sink that keeps nothing but the number of bytes it was given. It never fails.
class CountingSink final : public TextSink {
public:
    Result write_str(std::string_view text) override {
        count_ += text.size();
        return success;
    }
    [[nodiscard]] std::size_t count() const noexcept { return count_; }

private:
    std::size_t count_ = 0;
};

// The number of bytes `message` renders to. Should a rendering operation fail on its own, the
// count is that of the text written before the failure.
[[nodiscard]] inline std::size_t formatted_size(const Arguments& message) {
    CountingSink sink;
    (void)write(sink, message);
    return sink.count();
}

template <FixedString S, class... Ts>
[[nodiscard]] std::size_t formatted_size(FormatString<S> format, const Ts&... values) {
    return formatted_size(format_args(format, values...));
}

}  // namespace pexora
