#include "fuzz/float_forms/float_forms_checks.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

#include "fuzz/support/byte_reader.hpp"
#include "pexora/fmt/fmt.hpp"
#include "pexora/fmt/forms/float/binary32.hpp"
#include "pexora/fmt/forms/float/binary64.hpp"
#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"
#include "pexora/fmt/forms/float/shortest_digits.hpp"
#include "tests/float/float_test_support.hpp"

namespace pexora::fuzz {
namespace {

using detail::DigitString;

// The unsigned integer of a value's bit pattern.
template <class T>
using BitsOf = std::conditional_t<std::is_same_v<T, double>, std::uint64_t, std::uint32_t>;

// The longest text checked: a binary64 near 1.8e308 with the largest precision, its 309
// integer digits, the point and max_precision fraction digits.
constexpr std::size_t longest_text = 1 + 309 + 1 + max_precision;

// Collects one rendering and counts its sink calls; fails the call numbered `fail_at` (from 1)
// and every later one, so that a form which goes on writing after a failure is seen.
class CountingSink final : public TextSink {
public:
    static constexpr std::size_t capacity = longest_text + 1;

    explicit CountingSink(std::size_t fail_at = 0) noexcept : fail_at_{fail_at} {}

    Result write_str(std::string_view text) noexcept override {
        ++calls_;
        if (fail_at_ != 0 && calls_ >= fail_at_) return FormatError{};
        if (text.size() > capacity - 1 - size_) return FormatError{};
        text.copy(data_ + size_, text.size());
        size_ += text.size();
        data_[size_] = '\0';
        return success;
    }
    [[nodiscard]] std::string_view view() const noexcept { return {data_, size_}; }
    [[nodiscard]] const char* c_str() const noexcept { return data_; }
    [[nodiscard]] std::size_t calls() const noexcept { return calls_; }

private:
    char data_[capacity] = {};
    std::size_t size_ = 0;
    std::size_t calls_ = 0;
    std::size_t fail_at_;
};

std::string describe(const DigitString& d) {
    return "0." + std::string(d.view()) + "e" + std::to_string(d.exponent);
}

std::string well_formed_digits(const DigitString& d) {
    if (d.length < 1 || d.length > detail::max_shortest_digits)
        return "digit count " + std::to_string(d.length);
    for (const char c : d.view()) {
        if (c < '0' || c > '9') return "a non-digit in " + describe(d);
    }
    if (d.digits[0] == '0' || d.digits[d.length - 1] == '0')
        return "a zero first or last digit in " + describe(d);
    return {};
}

// The digits and exponent k (0.d1...dn * 10^k) of std::to_chars' shortest scientific form.
template <class T>
DigitString to_chars_digits(T value) {
    char text[64];
    const char* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    DigitString d;
    const char* p = text + (text[0] == '-');
    for (; *p != 'e'; ++p) {
        if (*p != '.') d.digits[d.length++] = *p;
    }
    int e10 = 0;
    std::from_chars(p + 1 + (p[1] == '+'), end, e10);
    d.exponent = std::int16_t(e10 + 1);
    return d;
}

// The shortest digits of a finite non-zero value, by both methods and the dispatcher, beside
// the standard library's shortest scientific form of the same type. They may differ from it
// only where the value is an exact tie of two candidates and ours is the larger.
template <class T>
std::string check_digits(T v, DigitString& exact) {
    const detail::DecodedFloat decoded = detail::decode(v);
    exact = detail::dragon4_shortest(decoded);
    if (std::string bad = well_formed_digits(exact); !bad.empty()) return "dragon4: " + bad;
    if (DigitString fast; detail::grisu3_shortest(decoded, fast) && !(fast == exact)) {
        return "grisu3 accepted " + describe(fast) + " but dragon4 gives " + describe(exact);
    }
    if (!(detail::shortest_digits(decoded) == exact)) return "shortest_digits differs from dragon4";
    const DigitString reference = to_chars_digits(v);
    if (reference.length != exact.length) return describe(exact) + " but to_chars " + describe(reference);
    if (reference == exact) return {};
    const bool larger_of_tie =
        reference.exponent == exact.exponent &&
        testing::digits_value(exact.view()) == testing::digits_value(reference.view()) + 1 &&
        testing::is_exact_tie(decoded, exact);
    return larger_of_tie ? std::string{} : describe(exact) + " but to_chars " + describe(reference);
}

// The digits of a form's text without sign, point, exponent, and leading or trailing zeros.
std::string significant_digits(std::string_view text) {
    std::string digits;
    for (const char c : text.substr(0, text.find('e'))) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    return digits.substr(first, digits.find_last_not_of('0') - first + 1);
}

// Optional "-", digits, and at most one "." with a digit on both sides.
bool is_plain_decimal(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto all_digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
    if (whole.empty() || !all_digits(whole) || !all_digits(fraction)) return false;
    if (whole.size() > 1 && whole[0] == '0') return false;
    return point == std::string_view::npos || !fraction.empty();
}

// "d", or "d.ddd", then "e" and an exponent with an optional "-" and no leading zero.
bool is_scientific(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    const auto e = text.find('e');
    if (e == std::string_view::npos) return false;
    const std::string_view mantissa = text.substr(0, e);
    if (!is_plain_decimal(mantissa) || mantissa.substr(0, mantissa.find('.')).size() != 1 ||
        mantissa[0] == '0') {
        return false;
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.starts_with('-')) exponent.remove_prefix(1);
    return !exponent.empty() && exponent.find_first_not_of("0123456789") == exponent.npos &&
           (exponent.size() == 1 || exponent[0] != '0');
}

template <template <class> class Form, class T>
std::string render(T v, CountingSink& sink, FormattingOptions options = {}) {
    Formatter f{sink, options};
    if (!Form<T>::fmt(v, f)) return "the form failed on a sink that accepts everything";
    return {};
}

// strtod for a double, strtof for a float: the text must give the same bits back.
template <class T>
bool reads_back(const char* text, T v) {
    T back;
    if constexpr (std::is_same_v<T, double>)
        back = std::strtod(text, nullptr);
    else
        back = std::strtof(text, nullptr);
    if (std::isnan(v)) return std::isnan(back);
    return std::bit_cast<BitsOf<T>>(back) == std::bit_cast<BitsOf<T>>(v);
}

template <class T>
std::string check_display(T v, const DigitString* digits) {
    CountingSink sink;
    if (std::string bad = render<Display>(v, sink); !bad.empty()) return "display: " + bad;
    const std::string text{sink.view()};
    if (!reads_back(sink.c_str(), v)) return "display \"" + text + "\" reads back differently";
    if (digits == nullptr) return {};
    if (!is_plain_decimal(text)) return "display \"" + text + "\" is not plain decimal notation";
    if (text.find('.') != text.npos && text.back() == '0')
        return "display \"" + text + "\" has a needless zero";
    if (significant_digits(text) != digits->view())
        return "display \"" + text + "\" but digits " + describe(*digits);
    return {};
}

// A double's debug form switches by the value's magnitude, a float's by its shortest digits
// 0.d1...dn * 10^k: scientific at 1e16 and above (k >= 17) or below 1e-4 (k <= -4).
bool wants_scientific(double v, const DigitString&) {
    const double a = std::fabs(v);
    return a >= 1e16 || (a != 0 && a < 1e-4);
}

bool wants_scientific(float, const DigitString& digits) {
    return digits.exponent >= 17 || digits.exponent <= -4;
}

template <class T>
std::string check_debug(T v, const DigitString* digits) {
    CountingSink sink;
    if (std::string bad = render<Debug>(v, sink); !bad.empty()) return "debug: " + bad;
    const std::string text{sink.view()};
    if (!reads_back(sink.c_str(), v)) return "debug \"" + text + "\" reads back differently";
    if (digits == nullptr) return {};
    const bool notation_ok = wants_scientific(v, *digits)
                                 ? is_scientific(text)
                                 : is_plain_decimal(text) && text.find('.') != text.npos;
    if (!notation_ok) return "debug \"" + text + "\" has the wrong notation";
    if (significant_digits(text) != digits->view())
        return "debug \"" + text + "\" but digits " + describe(*digits);
    return {};
}

// Whether a sink fails at call k of `calls`: at every call of a short rendering; of a long one
// (a precision writes its digits in many calls), at the first two, the middle and the last two
// only. Each failing rendering makes all the digits up to the failure again, and on big
// integers under the fuzzer's instrumentation that is what the target spends most time on.
constexpr std::size_t short_rendering_calls = 8;

bool fails_at(std::size_t k, std::size_t calls) {
    return calls <= short_rendering_calls || k <= 2 || k + 2 > calls || k == (calls + 1) / 2;
}

// A sink failing at its k-th call, for the k above: the form yields the failure and makes no
// call after it.
template <template <class> class Form, class T>
std::string check_failing_sinks(T v, FormattingOptions options = {}) {
    CountingSink complete;
    (void)render<Form>(v, complete, options);
    for (std::size_t k = 1; k <= complete.calls(); ++k) {
        if (!fails_at(k, complete.calls())) continue;
        CountingSink failing{k};
        Formatter f{failing, options};
        if (!Form<T>::fmt(v, f).is_error()) return "success from a sink failing at call " + std::to_string(k);
        if (failing.calls() != k) return "calls after a failure at call " + std::to_string(k);
    }
    return {};
}

// The C library's "%.*f" and "%.*e" of the value (a float converted exactly to double), which
// round the exact binary value to nearest, ties to even; the exponent without its "+" and
// leading zeros, as the `e` form writes it.
std::string c_fixed(double v, int precision) {
    char text[longest_text + 1];
    std::snprintf(text, sizeof text, "%.*f", precision, v);
    return text;
}

std::string c_scientific(double v, int precision) {
    char text[longest_text + 1];
    std::snprintf(text, sizeof text, "%.*e", precision, v);
    const std::string s = text;
    const std::size_t e = s.find('e');
    std::size_t digits = e + 2;
    while (digits + 1 < s.size() && s[digits] == '0')
        ++digits;
    return s.substr(0, e + 1) + (s[e + 1] == '-' ? "-" : "") + s.substr(digits);
}

template <template <class> class Form, class T>
std::string check_precision(T v, std::uint16_t precision, std::string (*reference)(double, int),
                            bool with_failing_sinks) {
    const auto options = FormattingOptions{}.with_precision(precision);
    CountingSink sink;
    if (std::string bad = render<Form>(v, sink, options); !bad.empty()) return bad;
    const std::string expected = reference(double(v), precision);
    if (sink.view() != expected)
        return "\"" + std::string(sink.view()) + "\" but the C library \"" + expected + "\"";
    return with_failing_sinks ? check_failing_sinks<Form>(v, options) : std::string{};
}

// The precisions at which rounding the exact value is a tie: one digit fewer than its exact
// fixed text carries after the point, and than its significant digits in scientific notation.
// Binary values end in a 5 wherever they have fraction digits, so these reach ties to even.
// Ties are sought only up to largest_tie_precision: values far from 1 have ties hundreds of
// digits out, and rendering those for every value doubled the corpus replay's time (larger
// precisions still come from the patterns themselves). -1 stands for no tie sought.
constexpr int largest_tie_precision = 120;

struct TiePrecisions {
    int fixed = -1;
    int scientific = -1;
};

// The exact value has fraction_digits digits after the point and about k + fraction_digits
// significant ones (k the decimal exponent of the shortest digits, one more when they rounded
// up to a power of ten); an integer drops its trailing zeros, at most 22 as 5^23 > 2^53.
// Only a count that may lie within reach is measured exactly.
constexpr int most_significant_digits_overestimate = 1 + 22;

template <class T>
TiePrecisions tie_precisions(T v, const DigitString& shortest) {
    const detail::DecodedFloat d = detail::decode(v);
    const int lowest_bit = d.exp + std::countr_zero(d.mant);
    const int fraction_digits = lowest_bit < 0 ? -lowest_bit : 0;
    TiePrecisions ties;
    if (fraction_digits - 1 <= largest_tie_precision) ties.fixed = fraction_digits - 1;
    const int estimate = shortest.exponent + fraction_digits - 2;
    if (estimate - most_significant_digits_overestimate > largest_tie_precision) return ties;
    const int exact = int(significant_digits(c_fixed(double(v), fraction_digits)).size()) - 2;
    if (exact <= largest_tie_precision) ties.scientific = exact;
    return ties;
}

template <class T>
std::string check_precisions(T v, std::uint16_t precision, const DigitString* shortest) {
    if (std::string bad = check_precision<Display>(v, precision, c_fixed, true); !bad.empty()) {
        return "{:." + std::to_string(precision) + "}: " + bad;
    }
    if (std::string bad = check_precision<Exponent>(v, precision, c_scientific, true); !bad.empty()) {
        return "{:." + std::to_string(precision) + "e}: " + bad;
    }
    // The debug form with a precision is the display form's decimal notation.
    if (std::string bad = check_precision<Debug>(v, precision, c_fixed, false); !bad.empty()) {
        return "{:." + std::to_string(precision) + "?}: " + bad;
    }
    if (shortest == nullptr) return {};
    const TiePrecisions ties = tie_precisions(v, *shortest);
    if (ties.fixed >= 0) {
        const auto p = std::uint16_t(ties.fixed);
        if (std::string bad = check_precision<Display>(v, p, c_fixed, false); !bad.empty()) {
            return "{:." + std::to_string(p) + "} (a tie): " + bad;
        }
    }
    if (ties.scientific >= 0) {
        const auto p = std::uint16_t(ties.scientific);
        if (std::string bad = check_precision<Exponent>(v, p, c_scientific, false); !bad.empty()) {
            return "{:." + std::to_string(p) + "e} (a tie): " + bad;
        }
    }
    return {};
}

template <class T>
std::string check_value(T v, std::uint16_t precision) {
    DigitString digits;
    const bool finite_non_zero = std::isfinite(v) && v != 0;
    if (finite_non_zero) {
        if (std::string bad = check_digits(v, digits); !bad.empty()) return bad;
    }
    const DigitString* shown = finite_non_zero ? &digits : nullptr;
    if (std::string bad = check_display(v, shown); !bad.empty()) return bad;
    if (std::string bad = check_debug(v, shown); !bad.empty()) return bad;
    if (std::string bad = check_failing_sinks<Display>(v); !bad.empty()) return "display: " + bad;
    if (std::string bad = check_failing_sinks<Debug>(v); !bad.empty()) return "debug: " + bad;
    if (!std::isfinite(v)) return {};
    return check_precisions(v, precision, shown);
}

std::string hex(std::uint64_t bits) {
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
    return "0x" + std::string(text, end);
}

// The value with the given bits and its two neighbours one unit in the last place away.
template <class T>
std::string check_around(BitsOf<T> bits, std::uint16_t precision) {
    for (const BitsOf<T> candidate : {bits, BitsOf<T>(bits - 1), BitsOf<T>(bits + 1)}) {
        if (std::string bad = check_value(std::bit_cast<T>(candidate), precision); !bad.empty()) {
            return (std::is_same_v<T, double> ? "binary64 bits " : "binary32 bits ") + hex(candidate) + ": " +
                   bad;
        }
    }
    return {};
}

// The precision of a value: the exclusive-or of its eight bytes, so that the low byte sets it
// for any value within a few units in the last place, while round values (zero low bytes) get
// one by their exponent. Most map to 0..40, the rest to large_precisions.
std::uint16_t precision_of(std::uint64_t bits) noexcept {
    std::uint8_t byte = 0;
    for (int shift = 0; shift < 64; shift += 8)
        byte ^= std::uint8_t(bits >> shift);
    constexpr unsigned small_kinds = 256 - large_precisions.size();
    return byte < small_kinds ? std::uint16_t(byte % (small_precision_limit + 1))
                              : large_precisions[byte - small_kinds];
}

}  // namespace

std::string check_float_forms(std::span<const std::uint8_t> input) {
    ByteReader reader{input};
    for (std::size_t i = 0; i < max_values_per_input && !reader.at_end(); ++i) {
        const std::uint64_t bits = reader.little_endian(8);
        const std::uint16_t precision = precision_of(bits);
        const auto narrowed = std::bit_cast<std::uint32_t>(float(std::bit_cast<double>(bits)));
        for (std::string bad :
             {check_around<double>(bits, precision), check_around<float>(narrowed, precision),
              check_around<float>(std::uint32_t(bits), precision)}) {
            if (!bad.empty()) return bad + " (value " + std::to_string(i) + ")";
        }
    }
    return {};
}

}  // namespace pexora::fuzz
