#pragma once

// Counting what a message would write, without writing it: `formatted_size`.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/checked_format.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/runtime_format.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/typed_write.hpp"

namespace pexora {

// A sink that keeps nothing but the number of bytes it was given. It never fails. Its window is
// a small scratch area that pieces are copied into and forgotten: the count is what
// `write_str` saw plus the scratch area's fill level, and a call of `write_str` empties it.
class CountingSink final : public TextSink {
public:
    CountingSink() noexcept { open_scratch(); }
    CountingSink(const CountingSink& other) noexcept : TextSink{}, count_{other.count()} { open_scratch(); }
    CountingSink& operator=(const CountingSink& other) noexcept {
        count_ = other.count();
        open_scratch();
        return *this;
    }
    ~CountingSink() = default;

    Result write_str(std::string_view text) noexcept override {
        count_ = count() + text.size();
        open_scratch();
        return success;
    }
    [[nodiscard]] std::size_t count() const noexcept {
        return count_ + static_cast<std::size_t>(window_next() - scratch_);
    }

private:
    // Large enough that typical pieces go in; the size only decides how often `write_str` runs.
    static constexpr std::size_t scratch_size = 64;

    void open_scratch() noexcept { set_window(scratch_, scratch_ + scratch_size); }

    std::size_t count_ = 0;
    char scratch_[scratch_size];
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
    CountingSink sink;
    (void)write(sink, format, values...);
    return sink.count();
}

template <class... Ts>
[[nodiscard]] std::size_t formatted_size(FormatText<Ts...> format, const Ts&... values) {
    return formatted_size(format_args(format, values...));
}

// A run-time string with a fault writes nothing: its size is 0.
template <class... Ts>
[[nodiscard]] std::size_t formatted_size(RuntimeFormat format, const Ts&... values) {
    return formatted_size(format_args(format, values...));
}

}  // namespace pexora
