// The debug form of texts: runs of characters that stand for themselves leave as slices of the
// text, escapes as their own pieces; into a sink's window, when it has room, the same bytes are
// built without a call.

#include "pexora/fmt/forms/text/text_debug_form.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "pexora/fmt/core/assert.hpp"
#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/core/utf8.hpp"
#include "pexora/fmt/forms/integer/radix_digits.hpp"
#include "pexora/fmt/forms/text/escape_char.hpp"
#include "pexora/fmt/forms/text/plain_ascii_scan.hpp"

namespace pexora {

namespace {

using detail::bytes_needing_a_look;
using detail::high_bits;
using detail::plain_ascii;
using detail::skip_plain_ascii;
using detail::word_size;

// The switches of the text debug form: escape grapheme extenders and the double quote, not
// the apostrophe.
constexpr bool escape_grapheme_extend = true;
constexpr bool escape_apostrophe = false;
constexpr bool escape_double_quote = true;

// What each ASCII byte becomes in the output: itself when the scan passes over it, otherwise its
// escape, made once by `escape_char` itself so that the walk needs no decoding and no escape
// building for ASCII. Eight bytes an entry, so that a writer with room copies an entry as one
// word whatever its length.
struct AsciiOutput {
    std::array<char, 7> chars{};  // the longest is "\u{7f}"
    std::uint8_t length = 0;
};
static_assert(sizeof(AsciiOutput) == word_size);

constexpr auto ascii_outputs = [] {
    std::array<AsciiOutput, 128> outputs{};
    for (char32_t c = 0; c < 128; ++c) {
        const EscapedChar escaped =
            escape_char(c, escape_grapheme_extend, escape_apostrophe, escape_double_quote);
        const std::string_view sequence = escaped.is_escaped() ? escaped.sequence() : std::string_view{};
        outputs[c].chars[0] = char(c);
        for (std::size_t k = 0; k < sequence.size(); ++k)
            outputs[c].chars[k] = sequence[k];
        outputs[c].length = std::uint8_t(escaped.is_escaped() ? sequence.size() : 1);
    }
    return outputs;
}();

// The longest output of an ASCII byte.
constexpr std::size_t max_ascii_output = 6;

static_assert(
    [] {
        for (std::size_t byte = 0; byte < 128; ++byte) {
            const AsciiOutput& out = ascii_outputs[byte];
            const bool itself = out.length == 1 && out.chars[0] == char(byte);
            if (itself != plain_ascii[byte] || out.length > max_ascii_output) return false;
        }
        return true;
    }(),
    "exactly the ASCII bytes the scan passes over stand for themselves; the others have an escape");

// A byte that starts no well-formed character, as "\x" and two lower-case hexadecimal digits (the
// escape the `char` debug form gives a byte outside ASCII).
constexpr std::size_t byte_escape_length = 4;

void write_byte_escape(unsigned char byte, char* out) noexcept {
    const std::string_view digits = detail::lower_hex_radix.alphabet;
    out[0] = '\\';
    out[1] = 'x';
    out[2] = digits[byte >> 4];
    out[3] = digits[byte & 0xF];
}

// The Unicode escape "\u{" + lower-case hexadecimal digits + "}" of `c` (a scalar value), as
// `EscapedChar` spells it, written straight into `out` (room for `EscapedChar::max_length`
// bytes); yields its length. Built in place rather than copied from an `EscapedChar`: bytes
// stored one by one and read back at once as a wider copy stall the store forwarding.
std::size_t write_unicode_escape(char32_t c, char* out) noexcept {
    const std::string_view digits = detail::lower_hex_radix.alphabet;
    const int count = std::max(1, (int(std::bit_width(std::uint32_t(c))) + 3) / 4);
    std::memcpy(out, "\\u{", 3);
    for (int k = 0; k < count; ++k)
        out[3 + k] = digits[(c >> (4 * (count - 1 - k))) & 0xF];
    out[3 + count] = '}';
    return std::size_t(4 + count);
}

// How the character at a place where the scan stopped is shown: `taken` bytes of the text, and
// the length of the escape written for them (0 when they stand for themselves).
struct Shown {
    std::size_t taken;
    std::size_t escape_length;
};

// Room a caller of `show_at` leaves at `out`: the escape is written with copies of fixed size,
// which may reach past its end.
constexpr std::size_t show_room = EscapedChar::max_length;
static_assert(sizeof(AsciiOutput) <= show_room && byte_escape_length <= show_room);

// Decides the character that starts at `text[i]` (i < text.size(), a byte the scan stopped at)
// and writes its escape, if it has one, to `out`. Each byte of an ill-formed sequence is shown
// as itself, escaped; what follows is read afresh. The one home of the walk's decision, shared
// by the piecewise walk and the window path.
[[gnu::always_inline]] inline Shown show_at(std::string_view text, std::size_t i, char* out) noexcept {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
        std::memcpy(out, &ascii_outputs[byte], sizeof(AsciiOutput));
        const std::size_t length = ascii_outputs[byte].length;
        return {1, length == 1 ? 0 : length};
    }
    const Utf8Step c = decode_utf8_step(text.substr(i));
    if (!c.valid) {
        write_byte_escape(byte, out);
        return {1, byte_escape_length};
    }
    // The decision alone first: most characters outside ASCII stand for themselves, and for them
    // no escape is built.
    const char letter =
        detail::escape_letter(c.value, escape_grapheme_extend, escape_apostrophe, escape_double_quote);
    if (letter == 0) return {c.length, 0};
    PEXORA_ASSERT(letter == 'u', "outside ASCII the only escape is the Unicode one");
    return {c.length, write_unicode_escape(c.value, out)};
}

// A character outside ASCII decoded where the text has `max_utf8_length` bytes to read, on
// the way that needs no table: the sequences of two and three bytes and those of four that
// start with F0, the only ones below U+40000, from which point every character is escaped.
// Yields a length of 0 for anything else (an ill-formed sequence, or a lead byte from F1 up),
// which `show_at` then decides. Overlong forms fall below the smallest value of their length
// and surrogates are refused by value, so each sequence taken is one that `decode_utf8_step`
// takes, with the same value.
struct Multibyte {
    char32_t value = 0;
    std::size_t length = 0;
};

// The escape decision for the characters of two bytes (U+0080..U+07FF, the scripts of Europe and
// the Middle East), read from the escape map while compiling, a bit per character, so that such
// a letter costs one load and no page lookup.
constexpr auto two_byte_escapes = [] {
    std::array<std::uint64_t, 32> words{};
    for (char32_t c = 0x80; c < 0x800; ++c) {
        if (detail::in_escape_map(c, escape_grapheme_extend)) words[c >> 6] |= std::uint64_t{1} << (c & 63);
    }
    return words;
}();

[[gnu::always_inline]] inline Multibyte decode_multibyte(const unsigned char* p) noexcept {
    const char32_t lead = p[0];
    const auto tail = [&](std::size_t k) { return char32_t(p[k] & 0x3F); };
    const auto continues = [&](std::size_t k) { return (p[k] & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (!continues(1)) return {};
        return {(lead & 0x1F) << 6 | tail(1), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!continues(1) || !continues(2)) return {};
        const char32_t c = (lead & 0x0F) << 12 | tail(1) << 6 | tail(2);
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return {};
        return {c, 3};
    }
    if (lead == 0xF0) {
        if (!continues(1) || !continues(2) || !continues(3)) return {};
        const char32_t c = tail(1) << 12 | tail(2) << 6 | tail(3);
        if (c < 0x10000) return {};
        return {c, 4};
    }
    return {};
}
static_assert(detail::unicode_tables::escape_map_end == 0x40000,
              "F0 starts every character below the map's end");

// Whether a character that `decode_multibyte` took is escaped.
[[gnu::always_inline]] inline bool is_escaped(const Multibyte& c) noexcept {
    if (c.length == 2) return ((two_byte_escapes[c.value >> 6] >> (c.value & 63)) & 1) != 0;
    return detail::in_escape_map(c.value, escape_grapheme_extend);
}

// The end of the characters from `i` on that stand for themselves: plain ASCII a block at a
// time, other characters one decode and one map lookup each. Stops at the first byte that
// `show_at` must decide (an escape, an ill-formed sequence, or a character within
// `max_utf8_length` bytes of the end), or at the end.
[[gnu::always_inline]] inline std::size_t skip_plain(std::string_view text, std::size_t i) noexcept {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (;;) {
        i = skip_plain_ascii(text, i);
        while (text.size() - i >= max_utf8_length && bytes[i] >= 0x80) {
            const Multibyte c = decode_multibyte(bytes + i);
            if (c.length == 0 || is_escaped(c)) return i;
            i += c.length;
        }
        if (i == text.size() || !plain_ascii[bytes[i]]) return i;
    }
}

// One step of the piecewise walk from a run start: the run of characters that stand for
// themselves up to the next escape (a slice of the text, empty when two escapes touch or at
// either end next to one), and that escape; or, at the end of the text, the last run alone.
struct Piece {
    std::string_view run;
    std::array<char, show_room> escape_chars;
    std::size_t escape_length = 0;
    std::size_t next = 0;  // where the next run starts
    bool last = false;     // the last run: no escape follows

    [[nodiscard]] std::string_view escape() const noexcept { return {escape_chars.data(), escape_length}; }
};

Piece next_piece(std::string_view text, std::size_t run_start) noexcept {
    Piece piece;
    std::size_t i = skip_plain(text, run_start);
    while (i < text.size()) {
        const Shown shown = show_at(text, i, piece.escape_chars.data());
        if (shown.escape_length != 0) {
            piece.run = text.substr(run_start, i - run_start);
            piece.escape_length = shown.escape_length;
            piece.next = i + shown.taken;
            return piece;
        }
        i = skip_plain(text, i + shown.taken);
    }
    piece.run = text.substr(run_start);
    piece.next = text.size();
    piece.last = true;
    return piece;
}

// Hands `emit` the pieces between the quotes from the run start `i` on, in order. Writing and
// counting share this walk, so the width is counted over exactly what is written. Stops at the
// first failure of `emit` and yields it.
template <class Emit>
Result walk_escaped(std::string_view text, std::size_t i, Emit&& emit) {
    for (;;) {
        const Piece piece = next_piece(text, i);
        if (!emit(piece.run)) return FormatError{};
        if (piece.last) return success;
        if (!emit(piece.escape())) return FormatError{};
        i = piece.next;
    }
}

// The window path: while the sink's window has room to spare, the text's output is built in a
// small stage on the stack, each run copied as it is scanned and each escape written with
// copies of fixed size, and moved into the window in blocks with copies of exact length, so no
// byte lands in the window that is not the output's own. Every piece it writes is shorter than
// the room left where the piece starts, so `TextSink::append` would have put the very same
// bytes into the window without a call: what the sink observes is that of the piecewise walk,
// for a sink without a window (which never gets here) and for one with a window alike.
//
// A step is taken only while `step_room` bytes of the window are free past the output's end.
// When a step does not fit, only the whole pieces are committed, and the caller goes on piece
// by piece from the start of the run in progress, exactly as the piecewise walk would from
// there. (Bytes of that run may already be in the window past the committed end; they are the
// run's own, at its own place, so the piecewise walk writes the same bytes over them.)
class WindowWalk {
public:
    // The largest step: eight ASCII bytes each shown as its longest escape, the last copied as a
    // whole table entry.
    static constexpr std::size_t step_room = 8 * max_ascii_output + 2 * word_size;
    static_assert(step_room >= show_room + word_size && step_room >= max_utf8_length + word_size);

    // The stage the output is built in: `stage_size` bytes, then room for one more step.
    static constexpr std::size_t stage_size = 256;
    using Stage = std::array<char, stage_size + step_room>;

    // `stage` is kept apart from the walk, so that the walk's own fields stay in registers
    // (stores into a char array inside it could change any of them).
    WindowWalk(std::string_view text, std::size_t run_start, char* window, std::size_t room,
               Stage& stage) noexcept
        : text_{text},
          i_{run_start},
          run_start_{run_start},
          window_{window},
          room_{room},
          stage_{stage.data()},
          out_{stage.data()} {}
    WindowWalk(const WindowWalk&) = delete;
    WindowWalk& operator=(const WindowWalk&) = delete;

    // Walks from the run start given on construction until the text ends (yields true) or the
    // room runs short (yields false); `finish` then moves the whole pieces into the window.
    bool write() noexcept {
        while (written() + step_room <= room_) {
            if (staged() >= stage_size) flush();
            if (text_.size() - i_ < word_size) {
                if (i_ == text_.size()) {
                    end_run();
                    return true;
                }
                one_character();
                continue;
            }
            std::uint64_t word;
            std::memcpy(&word, text_.data() + i_, word_size);
            if ((word & high_bits) == 0) {
                if (const std::uint64_t marks = bytes_needing_a_look(word)) {
                    ascii_word(word, marks);
                } else if (!plain_run(skip_plain_ascii(text_, i_ + word_size))) {
                    return false;
                }
            } else if (static_cast<unsigned char>(text_[i_]) < 0x80) {
                one_character();
            } else if (!multibyte_character()) {
                return false;
            }
        }
        return false;
    }

    // Puts the output up to the end of the last whole piece into the window; yields its length.
    std::size_t finish() noexcept {
        if (run_out_ > flushed_) std::memcpy(window_ + flushed_, stage_, run_out_ - flushed_);
        return run_out_;
    }

    // Where the piecewise walk goes on when `write` yields false.
    [[nodiscard]] std::size_t run_start() const noexcept { return run_start_; }

private:
    [[nodiscard]] std::size_t staged() const noexcept { return std::size_t(out_ - stage_); }
    [[nodiscard]] std::size_t written() const noexcept { return flushed_ + staged(); }

    void flush() noexcept {
        std::memcpy(window_ + flushed_, stage_, staged());
        flushed_ += staged();
        out_ = stage_;
    }

    void end_run() noexcept {
        run_start_ = i_;
        run_out_ = written();
    }

    // Eight ASCII bytes, some of them escaped: each byte's table entry in turn, with no branch on
    // which. The run then starts after the last escaped byte, the bytes after which are plain.
    void ascii_word(std::uint64_t word, std::uint64_t marks) noexcept {
        for (std::size_t k = 0; k < word_size; ++k) {
            const AsciiOutput& shown = ascii_outputs[(word >> (8 * k)) & 0x7F];
            std::memcpy(out_, &shown, sizeof shown);
            out_ += shown.length;
        }
        const std::size_t plain_after = std::size_t(std::countl_zero(marks)) / 8;
        i_ += word_size;
        run_start_ = i_ - plain_after;
        run_out_ = written() - plain_after;
    }

    // The character outside ASCII at `i_`, with a word of the text left: its escape, or the run
    // of characters that stand for themselves from it on (false when that run does not fit).
    bool multibyte_character() noexcept {
        const Multibyte c = decode_multibyte(reinterpret_cast<const unsigned char*>(text_.data()) + i_);
        if (c.length == 0) {
            one_character();
            return true;
        }
        if (!is_escaped(c)) {
            // Letters of other scripts come in words, among plain ASCII: the run is scanned on
            // over both, unless an escaped ASCII byte follows (a letter between escapes).
            const std::size_t next = i_ + c.length;
            const auto after = static_cast<unsigned char>(text_[next]);  // within the word
            if (after < 0x80 && !plain_ascii[after]) {
                copy_character(c.length);
                return true;
            }
            return plain_run(skip_plain(text_, next));
        }
        out_ += write_unicode_escape(c.value, out_);
        i_ += c.length;
        end_run();
        return true;
    }

    // The characters from `i_` to `end` stand for themselves: they are copied in one piece, into
    // the stage if it has room, else straight into the window, if they leave room for a step
    // after them. (A run of plain ASCII that a letter of another script ends goes on as a
    // second piece of the same run: the ASCII scan stays as short as it was.)
    bool plain_run(std::size_t end) noexcept {
        const std::size_t length = end - i_;
        if (written() + length + step_room > room_) return false;
        if (staged() + length <= stage_size) {
            copy_to_stage(length);
        } else {
            flush();
            std::memcpy(window_ + flushed_, text_.data() + i_, length);
            flushed_ += length;
        }
        i_ = end;
        return true;
    }

    // Copies `length` bytes of the text from `i_` to the stage, which has room for them. A short
    // run between escapes is copied as one block of `short_run` bytes where the text has that
    // many left (the stage has `step_room` bytes past `stage_size`), with no call for a copy of
    // variable length.
    static constexpr std::size_t short_run = 16;
    static_assert(short_run <= step_room);

    void copy_to_stage(std::size_t length) noexcept {
        if (length <= short_run && text_.size() - i_ >= short_run) {
            std::memcpy(out_, text_.data() + i_, short_run);
        } else {
            std::memcpy(out_, text_.data() + i_, length);
        }
        out_ += length;
    }

    // The character at `i_`, which may be plain ASCII, an escaped byte or any other character.
    void one_character() noexcept {
        const auto byte = static_cast<unsigned char>(text_[i_]);
        if (plain_ascii[byte]) {
            *out_++ = char(byte);
            ++i_;
            return;
        }
        const Shown shown = show_at(text_, i_, out_);
        if (shown.escape_length != 0) {
            out_ += shown.escape_length;
            i_ += shown.taken;
            end_run();
            return;
        }
        copy_character(shown.taken);
    }

    // A character outside ASCII that stands for itself: a copy of fixed size where the text has
    // four bytes left.
    void copy_character(std::size_t length) noexcept {
        if (text_.size() - i_ >= max_utf8_length) {
            std::memcpy(out_, text_.data() + i_, max_utf8_length);
        } else {
            std::memcpy(out_, text_.data() + i_, length);
        }
        out_ += length;
        i_ += length;
    }

    std::string_view text_;
    std::size_t i_;
    std::size_t run_start_;
    char* const window_;
    const std::size_t room_;
    std::size_t flushed_ = 0;  // bytes moved into the window
    std::size_t run_out_ = 0;  // output bytes of the whole pieces so far
    char* const stage_;
    char* out_;
};

// Writes the pieces between the quotes: through the window while it has room to spare, piece by
// piece otherwise, and back to the window whenever a call leaves room again (a growing sink
// offers a larger window after `write_str`).
Result write_escaped(std::string_view text, Formatter& f) {
    TextSink& sink = f.buf();
    std::size_t i = 0;
    for (;;) {
        if (const std::size_t room = sink.window_room(); room > WindowWalk::step_room) {
            WindowWalk::Stage stage;
            WindowWalk walk{text, i, sink.window_next(), room, stage};
            const bool done = walk.write();
            sink.commit(walk.finish());
            if (done) return success;
            i = walk.run_start();
        }
        const Piece piece = next_piece(text, i);
        if (!f.write_str(piece.run)) return FormatError{};
        if (piece.last) return success;
        if (!f.write_str(piece.escape())) return FormatError{};
        i = piece.next;
    }
}

Result write_quoted(std::string_view text, Formatter& f) {
    if (!f.write_char(U'"')) return FormatError{};
    if (!write_escaped(text, f)) return FormatError{};
    return f.write_char(U'"');
}

// The scalar values `write_quoted` writes for `text`: two quotes, the runs and the escapes.
std::size_t quoted_length(std::string_view text) noexcept {
    std::size_t length = 2;
    const auto count = [&](std::string_view piece) {
        length += detail::scalar_count(piece);
        return success;
    };
    (void)walk_escaped(text, 0, count);  // counting never fails
    return length;
}

}  // namespace

Result Debug<std::string_view>::fmt(std::string_view text, Formatter& f) {
    if (const auto precision = f.precision()) text = detail::utf8_step_prefix(text, *precision);
    if (!f.width()) return write_quoted(text, f);
    return pad_around(f, quoted_length(text), Alignment::left, [&] { return write_quoted(text, f); });
}

}  // namespace pexora
