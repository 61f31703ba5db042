#pragma once

// Helpers shared by the floating-point tests: a fixed buffer sink, the digits of the standard
// library's shortest scientific form, and an exact check for two equally near candidates.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/float/big_integer.hpp"
#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/digit_string.hpp"

namespace pexora::testing {

// Collects the text of one rendering in a fixed buffer, NUL-terminated for strtod.
class BufferSink final : public TextSink {
public:
    static constexpr std::size_t capacity = 512;  // the longest form is 327 characters

    Result write_str(std::string_view text) noexcept override {
        if (text.size() > capacity - 1 - size_) return FormatError{};
        text.copy(data_ + size_, text.size());
        size_ += text.size();
        data_[size_] = '\0';
        return success;
    }
    [[nodiscard]] std::string_view view() const noexcept { return {data_, size_}; }
    [[nodiscard]] const char* c_str() const noexcept { return data_; }
    void clear() noexcept {
        size_ = 0;
        data_[0] = '\0';
    }

private:
    char data_[capacity] = {};
    std::size_t size_ = 0;
};

template <template <class> class Form>
std::string render_form(double value) {
    BufferSink sink;
    Formatter f{sink};
    if (!Form<double>::fmt(value, f)) return "<FormatError>";
    return std::string(sink.view());
}

// The digits and exponent k (0.d1...dn * 10^k) of std::to_chars' shortest scientific form.
inline detail::DigitString to_chars_digits(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    detail::DigitString d;
    const char* p = text;
    if (*p == '-') ++p;
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.length++] = *p;
    }
    int e10 = 0;
    std::from_chars(p + 1 + (p[1] == '+'), result.ptr, e10);
    d.exponent = std::int16_t(e10 + 1);
    return d;
}

inline std::uint64_t digits_value(std::string_view digits) {
    std::uint64_t n = 0;
    for (char c : digits)
        n = n * 10 + std::uint64_t(c - '0');
    return n;
}

// Whether the value lies exactly midway between the n-digit string `upper` and the one just
// below it (same exponent): 2 * mant * 2^exp == (2 * upper - 1) * 10^(k - n).
inline bool is_exact_tie(const detail::DecodedFloat& v, const detail::DigitString& upper) {
    using detail::BigInteger;
    const int decimal_shift = upper.exponent - int(upper.length);
    BigInteger value{2 * v.mant};
    BigInteger midpoint{2 * digits_value(upper.view()) - 1};
    // Move each power to the side where its exponent is non-negative.
    if (v.exp >= 0)
        value.shift_left(std::size_t(v.exp));
    else
        midpoint.shift_left(unsigned(-v.exp));
    if (decimal_shift >= 0)
        detail::multiply_by_power_of_ten(midpoint, unsigned(decimal_shift));
    else
        detail::multiply_by_power_of_ten(value, unsigned(-decimal_shift));
    return compare(value, midpoint) == 0;
}

inline double read_back(const char* text) { return std::strtod(text, nullptr); }

}  // namespace pexora::testing
