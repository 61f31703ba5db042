#include "pexora/fmt/core/indenting_sink.hpp"

namespace pexora {

IndentingSink::IndentingSink(TextSink& inner) noexcept
    : below_{&inner},
      outer_{dynamic_cast<IndentingSink*>(&inner)},
      at_line_start_{&own_line_start_},
      depth_{1} {
    if (outer_ == nullptr) return;
    below_ = outer_->below_;
    at_line_start_ = outer_->at_line_start_;
    depth_ = outer_->depth_ + 1;
}

// The levels no text went through yet are the innermost ones (a text through a level goes
// through every level enclosing it); each is visited once in its life, so this costs O(1)
// amortised. Those levels start a line; the others share the nest's state.
std::size_t IndentingSink::levels_to_indent(bool line_feed_alone) noexcept {
    std::size_t unwritten = 0;
    for (IndentingSink* level = this; level != nullptr && !level->written_; level = level->outer_) {
        level->written_ = true;
        ++unwritten;
    }
    // An empty line stays empty: a line feed alone is not indented.
    if (line_feed_alone) return 0;
    return *at_line_start_ ? depth_ : unwritten;
}

Result IndentingSink::indent(std::size_t levels) {
    for (std::size_t i = 0; i < levels; ++i) {
        if (!below_->append(pretty_indent)) return FormatError{};
    }
    return success;
}

Result IndentingSink::write_str(std::string_view text) noexcept {
    while (!text.empty()) {
        const std::size_t line_feed = text.find('\n');
        const std::string_view piece =
            text.substr(0, line_feed == std::string_view::npos ? text.size() : line_feed + 1);
        if (!indent(levels_to_indent(piece == "\n")) || !below_->append(piece)) return FormatError{};
        *at_line_start_ = line_feed != std::string_view::npos;
        text.remove_prefix(piece.size());
    }
    return success;
}

Result IndentingSink::write_char(char32_t c) noexcept {
    if (!indent(levels_to_indent(c == U'\n')) || !below_->write_char(c)) return FormatError{};
    *at_line_start_ = c == U'\n';
    return success;
}

}  // namespace pexora
