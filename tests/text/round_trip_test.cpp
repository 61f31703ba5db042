// Random valid UTF-8 texts through the debug form: reading the escapes back gives the text, and
// every run between escapes is a slice of the text itself, in order, with nothing left out.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"

namespace pexora {
namespace {

// Keeps a copy of every `write_str` text and the pointer it came with (an escape points into a
// temporary, so the text itself must be copied).
class SliceSink final : public TextSink {
public:
    Result write_str(std::string_view text) noexcept override {
        pieces.emplace_back(text);
        data.push_back(text.data());
        chars.push_back(0);
        return success;
    }
    Result write_char(char32_t c) noexcept override {
        pieces.emplace_back();
        data.push_back(nullptr);
        chars.push_back(c);
        return success;
    }
    std::vector<std::string> pieces;
    std::vector<const char*> data;
    std::vector<char32_t> chars;  // 0 for a write_str
};

// Reads one escape at the start of `text`; yields the code point and its length.
std::optional<std::pair<char32_t, std::size_t>> read_escape(std::string_view text) {
    if (text.size() < 2 || text[0] != '\\') return std::nullopt;
    switch (text[1]) {
        case '0': return std::pair{U'\0', std::size_t(2)};
        case 't': return std::pair{U'\t', std::size_t(2)};
        case 'n': return std::pair{U'\n', std::size_t(2)};
        case 'r': return std::pair{U'\r', std::size_t(2)};
        case '"': return std::pair{U'"', std::size_t(2)};
        case '\\': return std::pair{U'\\', std::size_t(2)};
        case 'u': break;
        default: return std::nullopt;
    }
    const std::size_t close = text.find('}');
    if (text.size() < 5 || text[2] != '{' || close == std::string_view::npos || close < 4 || close > 9)
        return std::nullopt;
    char32_t c = 0;
    for (std::size_t i = 3; i < close; ++i) {
        const char d = text[i];
        if (!((d >= '0' && d <= '9') || (d >= 'a' && d <= 'f'))) return std::nullopt;
        c = c * 16 + char32_t(d <= '9' ? d - '0' : d - 'a' + 10);
    }
    if (text[3] == '0' && close > 4) return std::nullopt;  // no leading zeros
    return std::pair{c, close + 1};
}

std::string utf8(char32_t c) {
    char bytes[max_utf8_length];
    return std::string(bytes, encode_utf8(c, bytes));
}

// Unescapes the whole debug form; an unescaped quote or backslash inside it is an error.
std::optional<std::string> unescape(std::string_view form) {
    if (form.size() < 2 || form.front() != '"' || form.back() != '"') return std::nullopt;
    form = form.substr(1, form.size() - 2);
    std::string out;
    while (!form.empty()) {
        if (form[0] == '"') return std::nullopt;
        if (form[0] != '\\') {
            out += form[0];
            form.remove_prefix(1);
            continue;
        }
        const auto escape = read_escape(form);
        if (!escape) return std::nullopt;
        out += utf8(escape->first);
        form.remove_prefix(escape->second);
    }
    return out;
}

// Characters drawn to hit every kind of run and escape: mostly printable ASCII, with quotes,
// backslashes, controls, combining marks, spaces, format characters, private use, unassigned
// and astral characters among them.
char32_t random_char(std::mt19937& rng) {
    static constexpr char32_t specials[] = {U'"',   U'\\',  U'\'',  U'\n',   U'\t',   U'\r', U'\0',
                                            0x7F,   0x85,   0xA0,   0xAD,    0x301,   0x378, 0x200D,
                                            0x2028, 0xFEFF, 0xE000, 0x1F600, 0x10FFFF};
    switch (std::uniform_int_distribution<int>{0, 9}(rng)) {
        case 0: return specials[std::uniform_int_distribution<std::size_t>{0, std::size(specials) - 1}(rng)];
        case 1: return std::uniform_int_distribution<char32_t>{0, 0x7FF}(rng);
        case 2: {
            const char32_t c = std::uniform_int_distribution<char32_t>{0x800, 0xFFFF}(rng);
            return (c >= 0xD800 && c <= 0xDFFF) ? c - 0x800 : c;
        }
        case 3: return std::uniform_int_distribution<char32_t>{0x10000, 0x10FFFF}(rng);
        default: return std::uniform_int_distribution<char32_t>{0x20, 0x7E}(rng);
    }
}

std::string random_text(std::mt19937& rng) {
    std::string text;
    const int length = std::uniform_int_distribution<int>{0, 40}(rng);
    for (int i = 0; i < length; ++i)
        text += utf8(random_char(rng));
    return text;
}

// The write_str calls alternate run, escape, run, ..., run; the runs must tile the text with the
// escaped characters between them.
void expect_runs_are_slices(std::string_view text, const SliceSink& sink) {
    ASSERT_GE(sink.pieces.size(), 3u);
    EXPECT_EQ(sink.chars.front(), U'"');
    EXPECT_EQ(sink.chars.back(), U'"');
    std::size_t at = 0;
    for (std::size_t k = 1; k + 1 < sink.pieces.size(); ++k) {
        const std::string& piece = sink.pieces[k];
        ASSERT_EQ(sink.chars[k], 0u) << "call " << k;
        if (k % 2 == 1) {
            EXPECT_EQ(static_cast<const void*>(sink.data[k]), text.data() + at)
                << "run at call " << k << " is not a slice at byte " << at;
            at += piece.size();
        } else {
            const auto escape = read_escape(piece);
            ASSERT_TRUE(escape && escape->second == piece.size())
                << "call " << k << " is no escape: " << piece;
            at += utf8(escape->first).size();
        }
    }
    EXPECT_EQ(sink.pieces.size() % 2, 1u);
    EXPECT_EQ(at, text.size());
}

TEST(TextDebugFormRoundTrip, RandomTexts) {
    // A fixed seed, so that a failure repeats; change it to explore other texts.
    constexpr std::uint32_t seed = 20261222;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng{seed};
    for (int round = 0; round < 20000 && !HasFailure(); ++round) {
        const std::string text = random_text(rng);
        SliceSink sink;
        Formatter f{sink};
        ASSERT_TRUE(Debug<std::string_view>::fmt(text, f));
        std::string form;
        for (std::size_t k = 0; k < sink.pieces.size(); ++k)
            form += sink.chars[k] ? utf8(sink.chars[k]) : sink.pieces[k];
        EXPECT_EQ(unescape(form), text) << "round " << round << ", form " << form;
        expect_runs_are_slices(text, sink);
    }
}

}  // namespace
}  // namespace pexora
