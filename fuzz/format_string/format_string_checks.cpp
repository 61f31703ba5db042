/*
 * Parses the fuzz input as a run-time format string against the fixed arguments below and branches
 * on whether the resulting message carries a fault. One branch requires the entry points to refuse
 * the string alike, the other to produce the same text. Both yield the first disagreement, or an
 * empty string. The argument list is repeated at each call and must keep its types and order,
 * since the first fault found is compared with the later ones.
 */
#include "fuzz/format_string/format_string_checks.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

namespace pexora::fuzz {
namespace {

using namespace pexora::literals;

const int number = -42;
const double real = 2.5;
// In UTF-8 this is 6 bytes for 5 characters, so byte and character counts differ.
const std::string_view text = "h\u00e9llo";
const bool flag = true;
const unsigned count = 7;
const char letter = 'x';
const unsigned named = 5;

// Keeps every byte it is given and counts its calls. (The recording test sink is not used: it
// tells write_char calls apart by a prefix, which a literal of the string may also begin with.)
class KeepingSink final : public TextSink {
public:
    Result write_str(std::string_view piece) noexcept override {
        ++calls;
        text.append(piece);
        return success;
    }
    std::string text;
    std::size_t calls = 0;
};

std::string check_fault(std::string_view s, const FormatStringFault& fault) {
    // An offset equal to the size fails too, which keeps the index on the next line in range; an
    // empty string can therefore have no acceptable fault.
    if (fault.offset >= s.size()) return "a fault located past the string";
    if (s[fault.offset] != '{' && s[fault.offset] != '}') return "a fault located away from a brace";
    KeepingSink sink;
    if (!write(sink, format_args(runtime(s), number, real, text, flag, count, letter, "w"_a = named))
             .is_error())
        return "a faulty string rendered";
    if (sink.calls != 0) return "a faulty string wrote something";
    const FormattedText formatted =
        format(runtime(s), number, real, text, flag, count, letter, "w"_a = named);
    if (formatted.fault != fault || !formatted.text.empty()) return "format reports another fault";
    std::array<char, 64> buffer{};
    const RuntimeFormatToResult into =
        format_to(buffer, runtime(s), number, real, text, flag, count, letter, "w"_a = named);
    if (into.fault != fault || into.size != 0) return "format_to reports another fault";
    if (formatted_size(runtime(s), number, real, text, flag, count, letter, "w"_a = named) != 0)
        return "formatted_size counts a faulty string";
    return {};
}

std::string check_rendering(std::string_view s) {
    KeepingSink sink;
    // Rendered by write and again by the last format call, so a rendering that used the message up
    // would show; the format call in between builds its own.
    const auto message = format_args(runtime(s), number, real, text, flag, count, letter, "w"_a = named);
    if (!write(sink, message)) return "a sound string failed to render";
    const FormattedText formatted =
        format(runtime(s), number, real, text, flag, count, letter, "w"_a = named);
    if (!formatted || formatted.text != sink.text) return "format renders another text";
    if (formatted_size(message) != formatted.text.size()) return "formatted_size counts another length";
    if (pexora::format(message) != formatted.text) return "a second rendering differs";
    return {};
}

}  // namespace

std::string check_format_string(std::span<const std::uint8_t> input) {
    const std::size_t size = input.size();
    const std::unique_ptr<char[]> exact{new char[size == 0 ? 1 : size]};
    // An empty span may carry a null pointer, which memcpy must not get even for zero bytes.
    if (size != 0) std::memcpy(exact.get(), input.data(), size);
    const std::string_view s{exact.get(), size};
    const auto fault =
        format_args(runtime(s), number, real, text, flag, count, letter, "w"_a = named).fault();
    return fault ? check_fault(s, *fault) : check_rendering(s);
}

}  // namespace pexora::fuzz
