#include "pexora/console/lossy_utf8.hpp"

namespace pexora::detail {
namespace {

// What a lead byte asks for: how many continuation bytes follow, and the range allowed for the
// first of them (narrower after E0, ED, F0 and F4, which would otherwise admit overlong forms,
// surrogates or values above U+10FFFF). No continuation bytes means the byte cannot lead.
struct LeadShape {
    std::size_t continuations;
    unsigned char second_low;
    unsigned char second_high;
};

constexpr LeadShape lead_shape(unsigned char lead) noexcept {
    if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
    if (lead == 0xE0) return {2, 0xA0, 0xBF};
    if (lead == 0xED) return {2, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
    if (lead == 0xF0) return {3, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
    if (lead == 0xF4) return {3, 0x80, 0x8F};
    return {0, 0, 0};
}

constexpr char32_t replacement_character = 0xFFFD;

}  // namespace

Utf8Step next_utf8_step(std::string_view text, std::size_t i) noexcept {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {1, true};
    const LeadShape shape = lead_shape(lead);
    if (shape.continuations == 0) return {1, false};
    for (std::size_t k = 1; k <= shape.continuations; ++k) {
        if (i + k >= text.size()) return {k, false};
        const auto byte = static_cast<unsigned char>(text[i + k]);
        const unsigned char low = k == 1 ? shape.second_low : 0x80;
        const unsigned char high = k == 1 ? shape.second_high : 0xBF;
        if (byte < low || byte > high) return {k, false};
    }
    return {shape.continuations + 1, true};
}

Result write_lossy_utf8(Formatter& f, std::string_view bytes) {
    std::size_t run_begin = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const Utf8Step step = next_utf8_step(bytes, i);
        if (!step.valid) {
            if (i > run_begin && !f.write_str(bytes.substr(run_begin, i - run_begin))) return FormatError{};
            if (!f.write_char(replacement_character)) return FormatError{};
            run_begin = i + step.length;
        }
        i += step.length;
    }
    if (i > run_begin) return f.write_str(bytes.substr(run_begin));
    return success;
}

}  // namespace pexora::detail
