#include "pexora/fmt/core/indenting_sink.hpp"

namespace pexora {

// An empty line stays empty: a line feed alone is not indented.
Result IndentingSink::indent_unless_empty_line(bool line_feed_alone) {
    if (!at_line_start_ || line_feed_alone) return success;
    at_line_start_ = false;
    return inner_->append(pretty_indent);
}

Result IndentingSink::write_str(std::string_view text) noexcept {
    while (!text.empty()) {
        const std::size_t line_feed = text.find('\n');
        const std::string_view piece =
            text.substr(0, line_feed == std::string_view::npos ? text.size() : line_feed + 1);
        if (!indent_unless_empty_line(piece == "\n") || !inner_->append(piece)) return FormatError{};
        at_line_start_ = line_feed != std::string_view::npos;
        text.remove_prefix(piece.size());
    }
    return success;
}

Result IndentingSink::write_char(char32_t c) noexcept {
    if (!indent_unless_empty_line(c == U'\n') || !inner_->write_char(c)) return FormatError{};
    at_line_start_ = c == U'\n';
    return success;
}

}  // namespace pexora
