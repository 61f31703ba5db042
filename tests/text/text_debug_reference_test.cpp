// The debug form of texts against a plain model of its rule, at every code point and on every
// short byte sequence around the edges of well-formed UTF-8: through a window (`format`) and
// piece by piece (a recording sink), which decode on separate paths.
//
// The model reads a character as well formed when its bytes are exactly the encoding of a
// scalar value (so overlong forms, surrogates and values above U+10FFFF are not), shows it as
// `escape_char` says, and shows each byte of anything else as "\x" and two lower-case digits.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/text/escape_char.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora {
namespace {

using namespace pexora::literals;

std::string encoded(char32_t c) {
    char bytes[max_utf8_length];
    return std::string(bytes, encode_utf8(c, bytes));
}

// The length of the well-formed character at `text[i]`, or 0: the bytes must have the shape of
// a sequence of that length and be the encoding of the scalar value they spell.
std::size_t model_length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const std::size_t length = byte(0) < 0x80    ? 1
                               : byte(0) >= 0xF0 ? 4
                               : byte(0) >= 0xE0 ? 3
                               : byte(0) >= 0xC0 ? 2
                                                 : 0;
    if (length == 0 || text.size() - i < length || length > 4) return 0;
    char32_t c = byte(0) & (0xFF >> (length == 1 ? 1 : length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
        c = c << 6 | (byte(k) & 0x3F);
    }
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return encoded(c) == text.substr(i, length) ? length : 0;
}

std::string model_debug(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = model_length(text, i);
        if (length == 0) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += escape;
            ++i;
            continue;
        }
        const Utf8Scalar c = decode_utf8_strict(text.substr(i, length));
        const EscapedChar shown = escape_char(c.value, true, false, true);
        out += shown.is_escaped() ? shown.sequence() : text.substr(i, length);
        i += length;
    }
    return out + "\"";
}

std::string piecewise_debug(std::string_view text) {
    testing::RecordingSink sink;
    Formatter f{sink};
    EXPECT_TRUE(Debug<std::string_view>::fmt(text, f));
    return sink.text();
}

// Checks `text` both ways; yields whether both agree with the model, reporting the first
// difference of each kind only, so that a broken path does not flood the log.
bool same_as_model(std::string_view text, int& failures) {
    const std::string expected = model_debug(text);
    const std::string through_window = format("{:?}"_fmt, text);
    const std::string piecewise = piecewise_debug(text);
    if (through_window == expected && piecewise == expected) return true;
    if (++failures <= 5) {
        ADD_FAILURE() << "text " << ::testing::PrintToString(std::string(text)) << ": expected " << expected
                      << ", through a window " << through_window << ", piecewise " << piecewise;
    }
    return false;
}

// Every scalar value with plain letters after it (the walk has a word to read there), right at
// the end of the text, and as a run of three.
TEST(TextDebugFormModel, EveryCodePoint) {
    int failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string one = encoded(c);
        same_as_model("a" + one + "bcdefghijk", failures);
        same_as_model("ab" + one, failures);
        same_as_model(one + one + one + "0123456789", failures);
    }
    EXPECT_EQ(failures, 0);
}

// Every lead byte from 0x80 up with every second byte, and third and fourth bytes at the edges
// of the continuation range and just outside it: overlong forms, surrogates, values past U+10FFFF, cut and
// stray sequences, each followed by plain letters and at the end of the text.
TEST(TextDebugFormModel, ByteSequencesAroundTheEdges) {
    const unsigned char edges[] = {0x41, 0x80, 0xBF, 0xC0};
    int failures = 0;
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            for (const unsigned char third : edges) {
                for (const unsigned char fourth : edges) {
                    const char bytes[] = {char(lead), char(second), char(third), char(fourth)};
                    const std::string_view sequence{bytes, sizeof bytes};
                    same_as_model(std::string(sequence) + "plain letters", failures);
                    same_as_model(sequence, failures);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace pexora
