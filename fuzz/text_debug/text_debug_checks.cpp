#include "fuzz/text_debug/text_debug_checks.hpp"

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

#include "fuzz/support/byte_reader.hpp"
#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/text/escape_char.hpp"

namespace pexora::fuzz {
namespace {

constexpr char32_t replacement_character = 0xFFFD;
constexpr char32_t scalar_value_count = 0x110000;
constexpr char32_t first_surrogate = 0xD800;
constexpr char32_t surrogate_count = 0x800;

void append_utf8(std::string& text, char32_t c) {
    char bytes[max_utf8_length];
    text.append(bytes, encode_utf8(c, bytes));
}

std::string lossy_text(std::span<const std::uint8_t> bytes) {
    const std::string_view raw{reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    std::string text;
    for (std::size_t i = 0; i < raw.size();) {
        const Utf8Scalar c = decode_utf8_strict(raw.substr(i));
        append_utf8(text, c.length == 0 ? replacement_character : c.value);
        i += c.length == 0 ? 1 : c.length;
    }
    return text;
}

// Whether `bytes` are exactly one well-formed character: the value their bits spell encodes back
// to exactly them (an overlong form, a surrogate or a value past U+10FFFF does not).
bool is_character(std::string_view bytes) {
    constexpr char32_t lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    if (bytes.empty() || bytes.size() > 4) return false;
    char32_t value = static_cast<unsigned char>(bytes[0]) & lead_bits[bytes.size()];
    for (std::size_t k = 1; k < bytes.size(); ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        if ((byte & 0xC0) != 0x80) return false;
        value = (value << 6) | (byte & 0x3F);
    }
    if (value >= scalar_value_count) return false;
    char again[max_utf8_length];
    return std::string_view{again, encode_utf8(value, again)} == bytes;
}

// The length of the character at `text[i]`, or 0 when none starts there.
std::size_t character_at(std::string_view text, std::size_t i) {
    for (std::size_t n = 1; n <= 4 && i + n <= text.size(); ++n) {
        if (is_character(text.substr(i, n))) return n;
    }
    return 0;
}

// Whether `bytes` are the start of some well-formed character longer than they are. Only the
// second byte's range depends on the first, so completing with the lowest or the highest
// continuation byte finds one if any completion does.
bool starts_a_character(std::string_view bytes) {
    for (std::size_t n = bytes.size() + 1; n <= 4; ++n) {
        for (const char filler : {'\x80', '\xBF'}) {
            if (is_character(std::string(bytes) + std::string(n - bytes.size(), filler))) return true;
        }
    }
    return false;
}

// `text` with each maximal subpart (the longest start of a character, or one byte that starts
// none) replaced by U+FFFD.
std::string replaced_reference(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = character_at(text, i)) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        std::size_t subpart = 1;
        while (i + subpart < text.size() && starts_a_character(text.substr(i, subpart + 1)))
            ++subpart;
        append_utf8(out, replacement_character);
        i += subpart;
    }
    return out;
}

bool is_well_formed(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = character_at(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string scalar_text(ByteReader& reader) {
    std::string text;
    while (!reader.at_end()) {
        char32_t c = char32_t(reader.little_endian(3) % scalar_value_count);
        if (c >= first_surrogate && c < first_surrogate + surrogate_count) c += surrogate_count;
        append_utf8(text, c);
    }
    return text;
}

// One sink call as the form made it; `text` keeps the bytes, `data` where they were.
struct Call {
    bool is_char;
    std::string text;
    const char* data;
};

class CallLog final : public TextSink {
public:
    explicit CallLog(std::size_t fail_at = 0) noexcept : fail_at_{fail_at} {}

    Result write_str(std::string_view text) noexcept override {
        return record({false, std::string(text), text.data()});
    }
    Result write_char(char32_t c) noexcept override {
        std::string bytes;
        append_utf8(bytes, c);
        return record({true, bytes, nullptr});
    }
    std::vector<Call> calls;

private:
    Result record(Call call) {
        calls.push_back(std::move(call));
        return fail_at_ != 0 && calls.size() >= fail_at_ ? Result{FormatError{}} : success;
    }
    std::size_t fail_at_;
};

bool is_lower_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Reads the escape at the start of `text`: its length and the character it stands for, or a
// length of 0 when it is not one the form may write (\0 \t \n \r \" \\, \u{h} with 1 to 6
// lower-case hexadecimal digits and no leading zero, naming a scalar value, or \x and two
// lower-case hexadecimal digits naming a byte from 0x80 on).
struct Unescaped {
    std::size_t length = 0;
    char32_t value = 0;
    bool byte = false;  // \x..: `value` is one byte of the text, not a character
};

std::uint32_t hex_value(char c) { return std::uint32_t(c <= '9' ? c - '0' : c - 'a' + 10); }

Unescaped read_escape(std::string_view text) {
    if (text.size() < 2 || text[0] != '\\') return {};
    constexpr std::string_view letters = "0tnr\"\\";
    constexpr char32_t values[] = {U'\0', U'\t', U'\n', U'\r', U'"', U'\\'};
    if (const auto k = letters.find(text[1]); k != letters.npos) return {2, values[k]};
    if (text[1] == 'x') {
        if (text.size() < 4 || !is_lower_hex(text[2]) || !is_lower_hex(text[3])) return {};
        const char32_t byte = hex_value(text[2]) * 16 + hex_value(text[3]);
        return byte >= 0x80 ? Unescaped{4, byte, true} : Unescaped{};
    }
    if (text[1] != 'u' || text.size() < 5 || text[2] != '{') return {};
    std::size_t end = 3;
    char32_t value = 0;
    while (end < text.size() && end < 9 && is_lower_hex(text[end])) {
        value = value * 16 + char32_t(text[end] <= '9' ? text[end] - '0' : text[end] - 'a' + 10);
        ++end;
    }
    const bool well_formed = end > 3 && end < text.size() && text[end] == '}' && !(text[3] == '0' && end > 4);
    const bool scalar = value < scalar_value_count &&
                        !(value >= first_surrogate && value < first_surrogate + surrogate_count);
    return well_formed && scalar ? Unescaped{end + 1, value} : Unescaped{};
}

std::string encoded(char32_t c) {
    std::string bytes;
    append_utf8(bytes, c);
    return bytes;
}

// Characters the form must always escape, whatever the property tables say: the quote and the
// backslash, controls, private use and White_Space other than the space.
bool must_escape(char32_t c) {
    constexpr char32_t white_space[] = {0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
    if (c == U'"' || c == U'\\' || detail::is_control(c) || detail::is_private_use(c)) return true;
    if (c >= 0x2000 && c <= 0x200A) return true;
    for (const char32_t w : white_space) {
        if (c == w) return true;
    }
    return false;
}

std::string describe(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", unsigned(c));
    return text;
}

// Undoes the escapes of the whole output, read as one text; yields the input back or an error.
std::string check_unescapes_to_input(std::string_view output, std::string_view text) {
    if (output.size() < 2 || output.front() != '"' || output.back() != '"')
        return "not between double quotes";
    const std::string_view inner = output.substr(1, output.size() - 2);
    std::string back;
    for (std::size_t i = 0; i < inner.size();) {
        if (inner[i] == '\\') {
            const Unescaped e = read_escape(inner.substr(i));
            if (e.length == 0) return "a malformed escape at output byte " + std::to_string(i + 1);
            back += e.byte ? std::string(1, char(e.value)) : encoded(e.value);
            i += e.length;
        } else {
            back += inner[i++];
        }
    }
    return back == text ? std::string{} : "unescaping does not give the input back";
}

// Each character left unescaped is one the form may show; each escaped one is one it must.
std::string check_escape_decision(std::string_view run, bool escaped, char32_t escaped_char) {
    for (std::size_t i = 0; i < run.size();) {
        const Utf8Scalar c = decode_utf8_strict(run.substr(i));
        if (c.length == 0) return "a run that is not valid UTF-8";
        if (must_escape(c.value) || escape_char(c.value, true, false, true).is_escaped()) {
            return describe(c.value) + " left unescaped";
        }
        i += c.length;
    }
    if (!escaped) return {};
    const EscapedChar expected = escape_char(escaped_char, true, false, true);
    if (!expected.is_escaped()) return describe(escaped_char) + " escaped although it needs no escape";
    return {};
}

// The calls: write_char('"'), then runs and escapes in turn (run, escape, run, ..., run), each run
// a slice of the text itself that starts where the previous escaped character ended, then
// write_char('"').
std::string check_call_pattern(const std::vector<Call>& calls, std::string_view text) {
    if (calls.size() < 3 || calls.size() % 2 == 0) return "a call count of " + std::to_string(calls.size());
    if (!calls.front().is_char || calls.front().text != "\"" || !calls.back().is_char ||
        calls.back().text != "\"") {
        return "no write_char of a double quote at both ends";
    }
    std::size_t at = 0;
    for (std::size_t k = 1; k + 1 < calls.size(); k += 2) {
        const Call& run = calls[k];
        const bool sliced =
            run.text.empty() || run.data == text.data() + at;  // an empty run may point anywhere
        if (run.is_char || !sliced) return "run " + std::to_string(k) + " is not the next slice of the text";
        at += run.text.size();
        const bool last = k + 2 == calls.size();
        if (last) {
            if (at != text.size()) return "the last run ends before the text does";
            return check_escape_decision(run.text, false, 0);
        }
        const Call& escape = calls[k + 1];
        const Unescaped e = read_escape(escape.text);
        if (escape.is_char || e.length == 0 || e.length != escape.text.size())
            return "call " + std::to_string(k + 1) + " is not one escape";
        if (e.byte) {
            if (at == text.size() || static_cast<unsigned char>(text[at]) != e.value ||
                character_at(text, at) != 0)
                return "a byte escape that does not stand for a byte starting no character there";
            if (std::string bad = check_escape_decision(run.text, false, 0); !bad.empty()) return bad;
            ++at;
            continue;
        }
        const std::string original = encoded(e.value);
        if (text.substr(at, original.size()) != original)
            return "an escape that does not stand for the input there";
        if (std::string bad = check_escape_decision(run.text, true, e.value); !bad.empty()) return bad;
        at += original.size();
    }
    return "unreachable";
}

// The display form: only well-formed UTF-8 reaches the sink, and exactly the replaced text.
std::string check_display(std::string_view text) {
    CallLog log;
    Formatter f{log};
    if (!Display<std::string_view>::fmt(text, f))
        return "the display form failed on a sink that accepts everything";
    std::string output;
    for (const Call& call : log.calls) {
        if (!is_well_formed(call.text)) return "the display form wrote ill-formed UTF-8";
        output += call.text;
    }
    if (output != replaced_reference(text))
        return "the display form is not the text with its maximal subparts replaced";
    const bool one_slice = log.calls.size() == 1 && log.calls[0].data == text.data();
    if (is_well_formed(text) && !text.empty() && !one_slice)
        return "a valid text not written as one slice of itself";
    return {};
}

std::string check_failing_sinks(std::string_view text, std::size_t complete_calls) {
    for (std::size_t k = 1; k <= complete_calls; ++k) {
        CallLog failing{k};
        Formatter f{failing};
        if (!Debug<std::string_view>::fmt(text, f).is_error())
            return "success from a sink failing at call " + std::to_string(k);
        if (failing.calls.size() != k) return "calls after a failure at call " + std::to_string(k);
    }
    return {};
}

}  // namespace

std::string text_of_input(std::span<const std::uint8_t> input) {
    ByteReader reader{input};
    const std::uint8_t mode = reader.byte();
    if ((mode & 2) != 0) {
        const std::span<const std::uint8_t> raw = reader.take(reader.remaining());
        return std::string(reinterpret_cast<const char*>(raw.data()), raw.size());
    }
    return (mode & 1) != 0 ? scalar_text(reader) : lossy_text(reader.take(reader.remaining()));
}

std::string check_text_debug(std::span<const std::uint8_t> input) {
    const std::string text = text_of_input(input);
    CallLog log;
    Formatter f{log};
    if (!Debug<std::string_view>::fmt(text, f)) return "the form failed on a sink that accepts everything";
    std::string output;
    for (const Call& call : log.calls)
        output += call.text;
    if (std::string bad = check_unescapes_to_input(output, text); !bad.empty()) return bad;
    if (std::string bad = check_call_pattern(log.calls, text); !bad.empty()) return bad;
    if (std::string bad = check_display(text); !bad.empty()) return bad;
    const std::size_t failing_checks = log.calls.size() < 64 ? log.calls.size() : 64;
    return check_failing_sinks(text, failing_checks);
}

}  // namespace pexora::fuzz
