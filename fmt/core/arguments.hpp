#pragma once

// A prepared message: a constant template of pieces paired with the argument list it renders,
// or one literal text. A message holds references only and may be rendered any number of times
// while what it refers to lives.

#include <cstdint>
#include <span>
#include <string_view>

#include "pexora/fmt/core/argument.hpp"
#include "pexora/fmt/core/formatting_options.hpp"

namespace pexora {

namespace detail {
struct RuntimeText;
}

// One piece of a template: a literal text, or a placeholder that renders one argument.
class Piece {
public:
    // An empty literal piece; templates are made with the named constructors below.
    constexpr Piece() noexcept = default;

    [[nodiscard]] static constexpr Piece literal(std::string_view text) noexcept {
        return Piece{text, {}, 0, Kind::literal};
    }

    // A placeholder that takes the next position: the one after the previous placeholder's.
    // `conversions` are those of a chrono form (`%Y-%m-%d`), handed to it through the formatter.
    [[nodiscard]] static constexpr Piece placeholder(FormattingOptions options = {},
                                                     std::string_view conversions = {}) noexcept {
        return Piece{conversions, options, 0, Kind::next_placeholder};
    }

    // A placeholder that states its argument position, counted from 0.
    [[nodiscard]] static constexpr Piece placeholder_at(std::uint32_t position,
                                                        FormattingOptions options = {},
                                                        std::string_view conversions = {}) noexcept {
        return Piece{conversions, options, position, Kind::stated_placeholder};
    }

    // A placeholder that cannot be rendered, put where a width or precision taken from an
    // argument is out of range: rendering it yields `FormatError`.
    [[nodiscard]] static constexpr Piece failed() noexcept { return Piece{{}, {}, 0, Kind::failed}; }

    [[nodiscard]] constexpr bool is_literal() const noexcept { return kind_ == Kind::literal; }
    [[nodiscard]] constexpr bool is_failed() const noexcept { return kind_ == Kind::failed; }
    [[nodiscard]] constexpr bool states_position() const noexcept {
        return kind_ == Kind::stated_placeholder;
    }
    // A literal piece's text; a placeholder's conversions (empty for every form but chrono).
    [[nodiscard]] constexpr std::string_view text() const noexcept { return text_; }
    [[nodiscard]] constexpr std::uint32_t position() const noexcept { return position_; }
    [[nodiscard]] constexpr const FormattingOptions& options() const noexcept { return options_; }

private:
    enum class Kind : std::uint8_t { literal, next_placeholder, stated_placeholder, failed };

    // A placeholder keeps its conversions where a literal keeps its text: one view serves both,
    // so conversions cost a piece no space.

    constexpr Piece(std::string_view text, FormattingOptions options, std::uint32_t position,
                    Kind kind) noexcept
        : text_{text}, options_{options}, position_{position}, kind_{kind} {}

    std::string_view text_;
    FormattingOptions options_;
    std::uint32_t position_ = 0;
    Kind kind_ = Kind::literal;
};

// A message is a view: it is passed by reference and never copied, so that no copy can outlive
// the argument list it points into. A message bound by `format_args` is a temporary that owns its
// argument list (see format_string.hpp); the one way to keep it is to keep that whole object
// (`const auto m = format_args(...)` or `const Arguments& m = format_args(...)`, which extends
// its life), never a sliced copy.
class Arguments {
public:
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    // A template message. Every position the template refers to should lie within `args`;
    // one that does not makes the rendering yield `FormatError` rather than read out of bounds.
    // (Spelled `new_` because `new` is a C++ keyword.)
    [[nodiscard]] static constexpr Arguments new_(std::span<const Piece> pieces,
                                                  std::span<const Argument> args) noexcept {
        return Arguments{pieces, args, {}, false};
    }

    // A literal-only message: one `write_str` of the whole text when rendered.
    [[nodiscard]] static constexpr Arguments from_str(std::string_view text) noexcept {
        return Arguments{{}, {}, text, true};
    }

    [[nodiscard]] constexpr bool is_literal_only() const noexcept { return literal_only_; }
    [[nodiscard]] constexpr std::string_view literal() const noexcept { return literal_; }
    [[nodiscard]] constexpr std::span<const Piece> pieces() const noexcept { return pieces_; }
    [[nodiscard]] constexpr std::span<const Argument> args() const noexcept { return args_; }
    // The string of a message over a format string read at run time, which `write` renders
    // straight rather than through the message's one placeholder; null for every other message.
    [[nodiscard]] constexpr const detail::RuntimeText* runtime_text() const noexcept { return runtime_; }

protected:
    constexpr Arguments(std::span<const Piece> pieces, std::span<const Argument> args,
                        std::string_view literal, bool literal_only,
                        const detail::RuntimeText* runtime = nullptr) noexcept
        : pieces_{pieces}, args_{args}, literal_{literal}, runtime_{runtime}, literal_only_{literal_only} {}

private:
    std::span<const Piece> pieces_;
    std::span<const Argument> args_;
    std::string_view literal_;
    const detail::RuntimeText* runtime_;
    bool literal_only_;
};

class TextSink;

// Renders `message` into `sink`: literal pieces whole, one `write_str` each; each placeholder
// through its argument under the placeholder's own options. Stops at the first failure.
Result write(TextSink& sink, const Arguments& message);

}  // namespace pexora
