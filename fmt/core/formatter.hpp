#pragma once

// The context handed to every rendering operation: the placeholder's options and the sink.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/format_string.hpp"
#include "pexora/fmt/core/formatting_options.hpp"
#include "pexora/fmt/core/text_sink.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora {

template <class... Ts>
class CheckedFormat;

class Formatter {
public:
    constexpr explicit Formatter(TextSink& buf, FormattingOptions options = {}) noexcept
        : options_{options}, buf_{&buf} {}

    // Appends a text to the sink (`TextSink::append`: into its window, or one `write_str`
    // call); the options play no part.
    Result write_str(std::string_view text) { return buf_->append(text); }

    // Appends one character: encoded into the sink's window when it has room (and takes it: a
    // line feed may not go there), otherwise one `write_char` call on the sink.
    Result write_char(char32_t c) {
        if (max_utf8_length < buf_->window_room() && (c != U'\n' || !buf_->window_refuses_line_feeds())) {
            buf_->commit(encode_utf8(c, buf_->window_next()));
            return success;
        }
        return buf_->write_char(c);
    }

    // Renders a nested message into the sink. Its placeholders use their own options; this
    // formatter's options are neither used nor changed.
    Result write_fmt(const Arguments& message) { return write(*buf_, message); }

    // Renders the compiled string with `values` as a nested message: the text and the sink calls
    // of `write_fmt(format_args(format, values...))`, rendered straight through the values' forms
    // (typed_write.hpp).
    template <FixedString S, class... Ts>
    Result write_fmt(FormatString<S> format, const Ts&... values);

    // `write_fmt("({}, {})", x, y)`: a plain literal, checked while compiling against the values'
    // types, rendered as `write_fmt(format_args(format, values...))` (checked_format.hpp).
    template <class... Ts>
    Result write_fmt(CheckedFormat<std::type_identity_t<Ts>...> format, const Ts&... values);

    // Writes a text under the options: precision truncates it to that many scalar values, width
    // pads it with the fill character (left-aligned unless the options say otherwise). With
    // neither width nor precision it is exactly one `write_str` of the whole text.
    Result pad(std::string_view text);

    // Writes `count` copies of the fill character; used by forms that pad their own output.
    Result write_fill(std::size_t count);

    [[nodiscard]] constexpr const FormattingOptions& options() const noexcept { return options_; }
    // Sets the options and the conversions of the next placeholder; nothing of the previous one
    // stays.
    constexpr void set_options(const FormattingOptions& options, std::string_view conversions = {}) noexcept {
        options_ = options;
        conversions_ = conversions;
    }
    // The placeholder's conversions (`%Y-%m-%d`) when it asks for the chrono form; empty for
    // every other form, and for a formatter that a form makes for a nested value.
    [[nodiscard]] constexpr std::string_view conversions() const noexcept { return conversions_; }
    [[nodiscard]] constexpr TextSink& buf() const noexcept { return *buf_; }

    [[nodiscard]] constexpr char32_t fill() const noexcept { return options_.fill(); }
    [[nodiscard]] constexpr Alignment align() const noexcept { return options_.align(); }
    [[nodiscard]] constexpr std::optional<std::uint16_t> width() const noexcept { return options_.width(); }
    [[nodiscard]] constexpr std::optional<std::uint16_t> precision() const noexcept {
        return options_.precision();
    }
    [[nodiscard]] constexpr bool sign_plus() const noexcept { return options_.sign_plus(); }
    [[nodiscard]] constexpr bool sign_space() const noexcept { return options_.sign_space(); }
    [[nodiscard]] constexpr bool alternate() const noexcept { return options_.alternate(); }
    [[nodiscard]] constexpr bool sign_aware_zero_pad() const noexcept {
        return options_.sign_aware_zero_pad();
    }
    [[nodiscard]] constexpr bool debug_lower_hex() const noexcept { return options_.debug_lower_hex(); }
    [[nodiscard]] constexpr bool debug_upper_hex() const noexcept { return options_.debug_upper_hex(); }

private:
    FormattingOptions options_;
    TextSink* buf_;
    std::string_view conversions_{};
};

}  // namespace pexora

// The definition of the typed `write_fmt`, which needs the formatter complete.
#include "pexora/fmt/core/typed_write.hpp"
