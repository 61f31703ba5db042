#pragma once

// The padding of the standard formatting grammar, written out for tests as a reference that
// does not use the library: a field of `width` scalar values around an unpadded text.

#include <cstddef>
#include <string>
#include <string_view>

namespace pexora::testing {

[[nodiscard]] inline std::size_t scalar_count(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

[[nodiscard]] inline std::string repeated(std::string_view piece, std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += piece;
    return text;
}

struct GrammarPadding {
    std::string fill = " ";
    char align = 0;  // 0 (the type's default), '<', '>' or '^'
    bool zero = false;
    std::size_t width = 0;
};

// `body` padded as the grammar says: the fill on the side the alignment names (the odd one on
// the right when centred); with no alignment, zeros after the sign and `prefix_length` more
// characters (a base prefix) under `0` for a finite number, else the fill on the left of a
// number (`numeric`) or on the right of anything else.
[[nodiscard]] inline std::string grammar_padded(const std::string& body, const GrammarPadding& p,
                                                bool numeric, bool finite = true,
                                                std::size_t prefix_length = 0) {
    const std::size_t length = scalar_count(body);
    if (p.width <= length) return body;
    const std::size_t n = p.width - length;
    const char align = p.align != 0 ? p.align : numeric ? '>' : '<';
    if (p.align == 0 && p.zero && numeric && finite) {
        const std::size_t sign = body[0] == '-' || body[0] == '+' || body[0] == ' ' ? 1 : 0;
        const std::size_t at = sign + prefix_length;
        return body.substr(0, at) + std::string(n, '0') + body.substr(at);
    }
    if (align == '<') return body + repeated(p.fill, n);
    if (align == '^') return repeated(p.fill, n / 2) + body + repeated(p.fill, n - n / 2);
    return repeated(p.fill, n) + body;
}

}  // namespace pexora::testing
