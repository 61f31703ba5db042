// The debug form of texts: runs of characters that stand for themselves leave as slices of the
// text, escapes as their own pieces.

#include "pexora/fmt/forms/text/text_debug_form.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/core/utf8.hpp"
#include "pexora/fmt/forms/integer/radix_digits.hpp"
#include "pexora/fmt/forms/text/escape_char.hpp"

namespace pexora {

namespace {

// The switches of the text debug form: escape grapheme extenders and the double quote, not
// the apostrophe.
constexpr bool escape_grapheme_extend = true;
constexpr bool escape_apostrophe = false;
constexpr bool escape_double_quote = true;

// Printable ASCII other than the double quote and the backslash always stands for itself, so
// the scan passes over it without decoding. A table of the 256 byte values keeps the test to
// one load per byte for the last few bytes of a text.
constexpr auto plain_ascii = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte <= 0x7E; ++byte)
        plain[std::size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

// The scan looks at eight bytes at once: a word none of whose bytes needs a look is passed over
// whole. Each test works on the low seven bits of every byte, so no carry crosses into the
// next byte, and marks the high bit of each byte it finds.
static_assert(std::endian::native == std::endian::little, "the lowest mark must be the first byte in memory");
constexpr std::uint64_t each_byte = 0x0101010101010101;
constexpr std::uint64_t high_bits = each_byte * 0x80;
constexpr std::uint64_t low_bits = each_byte * 0x7F;
constexpr std::size_t word_size = sizeof(std::uint64_t);

// Low seven bits that are not 0 (adding 0x7F carries into the high bit).
[[nodiscard]] constexpr std::uint64_t nonzero(std::uint64_t low) noexcept { return low + low_bits; }

// The bytes that are not plain ASCII: controls, '"', '\\', DEL and every byte from 0x80 on.
[[nodiscard]] constexpr std::uint64_t bytes_needing_a_look(std::uint64_t word) noexcept {
    const std::uint64_t low = word & low_bits;
    const std::uint64_t printable = low + each_byte * (0x80 - 0x20);  // low >= 0x20
    const std::uint64_t delete_char = low + each_byte;                // low == 0x7F
    const std::uint64_t stands_for_itself =
        printable & nonzero(low ^ (each_byte * '"')) & nonzero(low ^ (each_byte * '\\'));
    return (word | delete_char | ~stands_for_itself) & high_bits;
}

// Every byte value at every place in a word of plain bytes, and after a byte needing a look.
static_assert(
    [] {
        for (std::uint64_t byte = 0; byte < 256; ++byte) {
            const bool plain = plain_ascii[byte];
            for (int place = 0; place < 8; ++place) {
                const int shift = 8 * place;
                const std::uint64_t word = (each_byte * 'a' & ~(std::uint64_t(0xFF) << shift)) | byte
                                                                                                     << shift;
                const std::uint64_t marks = bytes_needing_a_look(word);
                if (plain ? marks != 0 : std::countr_zero(marks) / 8 != place) return false;
                if (place > 0 && std::countr_zero(bytes_needing_a_look(word & ~std::uint64_t(0xFF))) != 7)
                    return false;
            }
        }
        return true;
    }(),
    "the word test finds exactly the first byte that the byte table does not pass over");

// Inlined into the walk, so that its constants are set up once per text rather than once per run.
// Runs between escapes and letters of other scripts are often short, or empty, so the first
// byte is tested on its own before the words.
[[gnu::always_inline]] inline std::size_t skip_plain_ascii(std::string_view text, std::size_t i) noexcept {
    if (i == text.size() || !plain_ascii[static_cast<unsigned char>(text[i])]) return i;
    for (; text.size() - i >= word_size; i += word_size) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, word_size);
        if (const std::uint64_t marks = bytes_needing_a_look(word))
            return i + std::size_t(std::countr_zero(marks)) / 8;
    }
    while (i < text.size() && plain_ascii[static_cast<unsigned char>(text[i])])
        ++i;
    return i;
}

// Every ASCII byte the scan stops at is escaped; their escapes are made once, by `escape_char`
// itself, so that the walk needs no decoding and no escape building for them.
struct AsciiEscape {
    std::array<char, 6> chars{};  // the longest is "\u{7f}"
    std::uint8_t length = 0;
};

constexpr auto ascii_escapes = [] {
    std::array<AsciiEscape, 128> escapes{};
    for (char32_t c = 0; c < 128; ++c) {
        const EscapedChar escaped =
            escape_char(c, escape_grapheme_extend, escape_apostrophe, escape_double_quote);
        const std::string_view sequence = escaped.sequence();
        for (std::size_t k = 0; k < sequence.size(); ++k)
            escapes[c].chars[k] = sequence[k];
        escapes[c].length = std::uint8_t(sequence.size());
    }
    return escapes;
}();

static_assert(
    [] {
        for (int byte = 0; byte < 128; ++byte) {
            if ((ascii_escapes[std::size_t(byte)].length != 0) == plain_ascii[std::size_t(byte)])
                return false;
        }
        return true;
    }(),
    "exactly the ASCII bytes the scan stops at have an escape");

[[nodiscard]] std::string_view ascii_escape(unsigned char byte) noexcept {
    return std::string_view{ascii_escapes[byte].chars.data(), ascii_escapes[byte].length};
}

// A byte that starts no well-formed character, as "\x" and two lower-case hexadecimal digits (the
// escape the `char` debug form gives a byte outside ASCII).
class ByteEscape {
public:
    explicit ByteEscape(unsigned char byte) noexcept {
        const std::string_view digits = detail::lower_hex_radix.alphabet;
        chars_[2] = digits[byte >> 4];
        chars_[3] = digits[byte & 0xF];
    }
    [[nodiscard]] std::string_view sequence() const noexcept { return {chars_, sizeof chars_}; }

private:
    char chars_[4] = {'\\', 'x', '0', '0'};
};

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
        if (const auto byte = static_cast<unsigned char>(text[i]); byte < 0x80) {
            if (!emit(run(run_start, i)) || !emit(ascii_escape(byte))) return FormatError{};
            run_start = i + 1;
            i = skip_plain_ascii(text, run_start);
            continue;
        }
        const Utf8Step c = decode_utf8_step(text.substr(i));
        if (!c.valid) {
            // Each byte of an ill-formed sequence is shown as itself; what follows is read afresh.
            const ByteEscape escape{static_cast<unsigned char>(text[i])};
            if (!emit(run(run_start, i)) || !emit(escape.sequence())) return FormatError{};
            run_start = i + 1;
            i = skip_plain_ascii(text, run_start);
            continue;
        }
        const EscapedChar escaped =
            escape_char(c.value, escape_grapheme_extend, escape_apostrophe, escape_double_quote);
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
    if (const auto precision = f.precision()) text = detail::utf8_step_prefix(text, *precision);
    if (!f.width()) return write_quoted(text, f);
    return pad_around(f, quoted_length(text), Alignment::left, [&] { return write_quoted(text, f); });
}

}  // namespace pexora
