#pragma once

// The sink adapter of the pretty debug layout: it passes every text on to the sink it wraps
// and puts one level of indentation (four spaces) at the start of every line, the first line
// included (an empty line excepted). Nesting adapters nests the levels. It holds no buffer and allocates nothing.

#include <string_view>

#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

// The indentation that one level of the pretty layout adds.
inline constexpr std::string_view pretty_indent = "    ";

class IndentingSink final : public TextSink {
public:
    explicit IndentingSink(TextSink& inner) noexcept : inner_{&inner} {}
    // Not copyable, so that wrapping one adapter in another (through a `TextSink&`) never
    // silently copies it instead.
    IndentingSink(const IndentingSink&) = delete;
    IndentingSink& operator=(const IndentingSink&) = delete;

    // Splits `text` after each line feed; a piece that begins a line is preceded by the
    // indentation. Indentation is written lazily, before the first text of a line, so a line
    // feed at the very end leaves no trailing spaces behind, and an empty line gets none.
    Result write_str(std::string_view text) noexcept override;

    // Forwarded as a `write_char` of the inner sink, after the indentation a line start needs.
    Result write_char(char32_t c) noexcept override;

private:
    Result indent_unless_empty_line(bool line_feed_alone);

    TextSink* inner_;
    bool at_line_start_ = true;
};

}  // namespace pexora
