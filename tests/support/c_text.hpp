#pragma once

// Small rewrites of the C library's conversion texts, for tests that compare the library's forms
// with printf: the `e` form's exponent spelling, and upper case.

#include <cctype>
#include <string>

namespace pexora::testing {

// printf's %e (or %Le) text with the exponent as the `e` form writes it: no "+", no leading
// zeros (1.5e-05 becomes 1.5e-5). A text without an exponent is returned as it is; padding
// around it is not touched, so use it on a conversion without a width.
[[nodiscard]] inline std::string without_exponent_padding(std::string text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos) return text;
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0')
        ++digits;
    return text.substr(0, e + 1) + (text[e + 1] == '-' ? "-" : "") + text.substr(digits);
}

[[nodiscard]] inline std::string upper_case(std::string text) {
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace pexora::testing
