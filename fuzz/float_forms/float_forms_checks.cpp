#include "fuzz/float_forms/float_forms_checks.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "fmt/fmt.hpp"
#include "fmt/forms/float/binary64.hpp"
#include "fmt/forms/float/dragon4.hpp"
#include "fmt/forms/float/grisu3.hpp"
#include "fmt/forms/float/shortest_digits.hpp"
#include "fuzz/support/byte_reader.hpp"
#include "tests/float/float_test_support.hpp"

namespace pexora::fuzz {
namespace {

using detail::DigitString;

// Collects one rendering and counts its sink calls; fails the call numbered `fail_at` (from 1)
// and every later one, so that a form which goes on writing after a failure is seen.
class CountingSink final : public TextSink {
public:
    static constexpr std::size_t capacity = 512;  // the longest form is 327 characters

    explicit CountingSink(std::size_t fail_at = 0) noexcept : fail_at_{fail_at} {}

    Result write_str(std::string_view text) override {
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

std::string describe(const DigitString& d) { return "0." + std::string(d.view()) + "e" + std::to_string(d.exponent); }

std::string well_formed_digits(const DigitString& d) {
    if (d.length < 1 || d.length > detail::max_shortest_digits) return "digit count " + std::to_string(d.length);
    for (const char c : d.view()) {
        if (c < '0' || c > '9') return "a non-digit in " + describe(d);
    }
    if (d.digits[0] == '0' || d.digits[d.length - 1] == '0') return "a zero first or last digit in " + describe(d);
    return {};
}

// The shortest digits of a finite non-zero value, by both methods and the dispatcher, beside
// the standard library's shortest scientific form. They may differ from it only where the
// value is an exact tie of two candidates and ours is the larger.
std::string check_digits(double v, DigitString& exact) {
    const detail::DecodedFloat decoded = detail::decode(v);
    exact = detail::dragon4_shortest(decoded);
    if (std::string bad = well_formed_digits(exact); !bad.empty()) return "dragon4: " + bad;
    if (DigitString fast; detail::grisu3_shortest(decoded, fast) && !(fast == exact)) {
        return "grisu3 accepted " + describe(fast) + " but dragon4 gives " + describe(exact);
    }
    if (!(detail::shortest_digits(decoded) == exact)) return "shortest_digits differs from dragon4";
    const DigitString reference = testing::to_chars_digits(v);
    if (reference.length != exact.length) return describe(exact) + " but to_chars " + describe(reference);
    if (reference == exact) return {};
    const bool larger_of_tie = reference.exponent == exact.exponent &&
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
    if (!is_plain_decimal(mantissa) || mantissa.substr(0, mantissa.find('.')).size() != 1 || mantissa[0] == '0') {
        return false;
    }
    std::string_view exponent = text.substr(e + 1);
    if (exponent.starts_with('-')) exponent.remove_prefix(1);
    return !exponent.empty() && exponent.find_first_not_of("0123456789") == exponent.npos &&
           (exponent.size() == 1 || exponent[0] != '0');
}

template <template <class> class Form>
std::string render(double v, CountingSink& sink) {
    Formatter f{sink};
    if (!Form<double>::fmt(v, f)) return "the form failed on a sink that accepts everything";
    return {};
}

bool reads_back(const char* text, double v) {
    const double back = std::strtod(text, nullptr);
    if (std::isnan(v)) return std::isnan(back);
    return std::bit_cast<std::uint64_t>(back) == std::bit_cast<std::uint64_t>(v);
}

std::string check_display(double v, const DigitString* digits) {
    CountingSink sink;
    if (std::string bad = render<Display>(v, sink); !bad.empty()) return "display: " + bad;
    const std::string text{sink.view()};
    if (!reads_back(sink.c_str(), v)) return "display \"" + text + "\" reads back differently";
    if (digits == nullptr) return {};
    if (!is_plain_decimal(text)) return "display \"" + text + "\" is not plain decimal notation";
    if (text.find('.') != text.npos && text.back() == '0') return "display \"" + text + "\" has a needless zero";
    if (significant_digits(text) != digits->view()) return "display \"" + text + "\" but digits " + describe(*digits);
    return {};
}

bool wants_scientific(double v) {
    const double a = std::fabs(v);
    return a >= 1e16 || (a != 0 && a < 1e-4);
}

std::string check_debug(double v, const DigitString* digits) {
    CountingSink sink;
    if (std::string bad = render<Debug>(v, sink); !bad.empty()) return "debug: " + bad;
    const std::string text{sink.view()};
    if (!reads_back(sink.c_str(), v)) return "debug \"" + text + "\" reads back differently";
    if (digits == nullptr) return {};
    const bool notation_ok = wants_scientific(v) ? is_scientific(text)
                                                 : is_plain_decimal(text) && text.find('.') != text.npos;
    if (!notation_ok) return "debug \"" + text + "\" has the wrong notation";
    if (significant_digits(text) != digits->view()) return "debug \"" + text + "\" but digits " + describe(*digits);
    return {};
}

// A sink failing at its k-th call, for every k the rendering reaches: the form yields the
// failure and makes no call after it.
template <template <class> class Form>
std::string check_failing_sinks(double v) {
    CountingSink complete;
    (void)render<Form>(v, complete);
    for (std::size_t k = 1; k <= complete.calls(); ++k) {
        CountingSink failing{k};
        Formatter f{failing};
        if (!Form<double>::fmt(v, f).is_error()) return "success from a sink failing at call " + std::to_string(k);
        if (failing.calls() != k) return "calls after a failure at call " + std::to_string(k);
    }
    return {};
}

std::string check_value(double v) {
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
    return {};
}

std::string hex(std::uint64_t bits) {
    char text[17];
    const auto end = std::to_chars(text, text + sizeof text, bits, 16).ptr;
    return "0x" + std::string(text, end);
}

}  // namespace

std::string check_float_forms(std::span<const std::uint8_t> input) {
    ByteReader reader{input};
    for (std::size_t i = 0; i < max_values_per_input && !reader.at_end(); ++i) {
        const std::uint64_t bits = reader.little_endian(8);
        for (const std::uint64_t candidate : {bits, bits - 1, bits + 1}) {
            if (std::string bad = check_value(std::bit_cast<double>(candidate)); !bad.empty()) {
                return "bits " + hex(candidate) + ": " + bad;
            }
        }
    }
    return {};
}

}  // namespace pexora::fuzz
