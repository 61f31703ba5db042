#pragma once

// The sink adapter of the pretty debug layout: it passes every text on to the sink it wraps
// and puts one level of indentation (four spaces) at the start of every line, the first line
// included (an empty line excepted). Nesting adapters nests the levels. It holds no buffer and
// allocates nothing.
//
// An adapter made over another adapter does not write through it: it writes straight to the
// sink under the outermost one and knows its depth, so a line at depth d costs d indentation
// writes, not the d * d of passing each level's indentation through every enclosing adapter.
// The adapters of one nest share one line-start state. That is exact for the way the composite
// forms use them (an enclosing level writes nothing while a level inside it is in use, except
// before the inner level's first text); a text written to an enclosing adapter in between
// would also end the inner level's line.

#include <cstddef>
#include <string_view>

#include "pexora/fmt/core/result.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora {

// The indentation that one level of the pretty layout adds.
inline constexpr std::string_view pretty_indent = "    ";

class IndentingSink final : public TextSink {
public:
    explicit IndentingSink(TextSink& inner) noexcept;
    // Not copyable, so that wrapping one adapter in another (through a `TextSink&`) never
    // silently copies it instead.
    IndentingSink(const IndentingSink&) = delete;
    IndentingSink& operator=(const IndentingSink&) = delete;

    // Splits `text` after each line feed; a piece that begins a line is preceded by the
    // indentation of every level, one `pretty_indent` each. Indentation is written lazily, before
    // the first text of a line, so a line feed at the very end leaves no trailing spaces behind,
    // and an empty line gets none.
    Result write_str(std::string_view text) noexcept override;

    // Forwarded as a `write_char` of the sink below, after the indentation a line start needs.
    Result write_char(char32_t c) noexcept override;

    // The number of levels this adapter indents by: 1 over a plain sink, one more per adapter.
    [[nodiscard]] std::size_t depth() const noexcept { return depth_; }

private:
    // How many levels the next piece is indented by (none for a line feed alone); marks the
    // levels that had not been written through yet as written.
    std::size_t levels_to_indent(bool line_feed_alone) noexcept;
    Result indent(std::size_t levels);

    TextSink* below_;       // the sink under the outermost adapter of the nest
    IndentingSink* outer_;  // the adapter this one was made over, or null
    bool* at_line_start_;   // the nest's shared state: `own_line_start_` of the outermost
    std::size_t depth_;
    bool own_line_start_ = true;
    // Whether any text went through this level. A level no text went through yet starts its
    // line whatever the enclosing levels did.
    bool written_ = false;
};

}  // namespace pexora
