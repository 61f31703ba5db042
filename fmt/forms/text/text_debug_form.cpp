// The debug form of texts: runs of characters that stand for themselves leave as slices of the
// text, escapes as their own pieces.

#include "fmt/forms/text/text_debug_form.hpp"

#include <array>

#include "fmt/core/padding.hpp"
#include "fmt/forms/text/escape_char.hpp"
#include "fmt/forms/text/utf8_decode.hpp"

namespace pexora {

namespace {

// The switches of the text debug form: escape grapheme extenders and the double quote, not
// the apostrophe.
constexpr bool escape_grapheme_extend = true;
constexpr bool escape_apostrophe = false;
constexpr bool escape_double_quote = true;

// Printable ASCII other than the double quote and the backslash always stands for itself, so
// the scan passes over it without decoding. A table of the 256 byte values keeps the test to
// one load per byte.
constexpr auto plain_ascii = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte <= 0x7E; ++byte) plain[std::size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

std::size_t skip_plain_ascii(std::string_view text, std::size_t i) noexcept {
    while (i < text.size() && plain_ascii[static_cast<unsigned char>(text[i])]) ++i;
    return i;
}

// Hands `emit` the pieces between the quotes in order: each run of characters that stand for
// themselves (a slice of `text`, empty when two escapes touch or at either end next to one)
// and each escape sequence. Writing and counting share this walk, so the width is counted over
// exactly what is written. Stops at the first failure of `emit` and yields it.
template <class Emit>
Result walk_escaped(std::string_view text, Emit&& emit) {
    // The bytes [run_start, i) stand for themselves and leave together as one slice.
    const auto run = [&](std::size_t run_start, std::size_t i) {
        return std::string_view{text.data() + run_start, i - run_start};
    };
    std::size_t run_start = 0;
    std::size_t i = skip_plain_ascii(text, 0);
    while (i < text.size()) {
        const detail::DecodedChar c = detail::decode_utf8(text, i);
        const EscapedChar escaped = escape_char(c.value, escape_grapheme_extend, escape_apostrophe, escape_double_quote);
        if (escaped.is_escaped()) {
            if (!emit(run(run_start, i)) || !emit(escaped.sequence())) return FormatError{};
            run_start = i + c.length;
        }
        i = skip_plain_ascii(text, i + c.length);
    }
    return emit(run(run_start, text.size()));
}

Result write_quoted(std::string_view text, Formatter& f) {
    if (!f.write_char(U'"')) return FormatError{};
    if (!walk_escaped(text, [&](std::string_view piece) { return f.write_str(piece); })) return FormatError{};
    return f.write_char(U'"');
}

// The scalar values `write_quoted` writes for `text`: two quotes, the runs and the escapes.
std::size_t quoted_length(std::string_view text) noexcept {
    std::size_t length = 2;
    const auto count = [&](std::string_view piece) {
        length += detail::scalar_count(piece);
        return success;
    };
    (void)walk_escaped(text, count);  // counting never fails
    return length;
}

}  // namespace

Result Debug<std::string_view>::fmt(std::string_view text, Formatter& f) {
    if (const auto precision = f.precision()) text = detail::scalar_prefix(text, *precision);
    if (!f.width()) return write_quoted(text, f);
    return pad_around(f, quoted_length(text), Alignment::left, [&] { return write_quoted(text, f); });
}

}  // namespace pexora
