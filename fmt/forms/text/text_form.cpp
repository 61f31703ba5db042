// The display form of texts: valid UTF-8 as it is, ill-formed parts replaced.

#include "pexora/fmt/forms/text/text_form.hpp"

#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/core/utf8.hpp"

namespace pexora::detail {

Result write_lossy_utf8(Formatter& f, std::string_view text) {
    while (!text.empty()) {
        const std::size_t valid = valid_utf8_length(text);
        if (valid > 0 && !f.write_str(text.substr(0, valid))) return FormatError{};
        if (valid == text.size()) return success;
        if (!f.write_char(replacement_character)) return FormatError{};
        // The step starts at the first ill-formed byte: for "a", 0xFF, "b", `valid` is 1 and the
        // step covers 1 byte, leaving "b" for the next round.
        text.remove_prefix(valid + decode_utf8_step(text.substr(valid)).length);
    }
    return success;
}

namespace {

Result write_ill_formed(std::string_view text, Formatter& f) {
    if (const auto precision = f.precision()) text = utf8_step_prefix(text, *precision);
    if (!f.width()) return write_lossy_utf8(f, text);
    // Counts the text already cut by the precision, one per replacement, to match what the
    // callback writes: those three bytes count 3, so width 5 leaves 2 fill characters.
    return pad_around(f, utf8_step_count(text), Alignment::left, [&] { return write_lossy_utf8(f, text); });
}

}  // namespace

Result write_text(Formatter& f, std::string_view text) {
    if (valid_utf8_length(text) == text.size()) return f.pad(text);
    return write_ill_formed(text, f);
}

}  // namespace pexora::detail
