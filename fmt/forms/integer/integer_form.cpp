#include "pexora/fmt/forms/integer/integer_form.hpp"

#include <algorithm>

namespace pexora {

namespace detail {

Result write_laid_out_integer(Formatter& f, bool non_negative, std::string_view text,
                              std::size_t prefix_length) {
    const std::string_view digits = text.substr(prefix_length);
    const NumberText number{non_negative ? "" : "-", text.substr(0, prefix_length), digits.size()};
    return pad_number(f, number, [&] { return f.write_str(digits); });
}

namespace {

// The digits of `magnitude` in `radix` after the prefix under `#`, in a buffer of `Capacity`
// bytes that holds the longest prefix and digits of `U`.
template <std::size_t Capacity, class U>
Result write_radix_text(Formatter& f, bool non_negative, U magnitude, Radix radix, std::string_view prefix) {
    char text[Capacity];
    char* const end = text + Capacity;
    char* begin = format_radix(magnitude, radix, end);
    const std::size_t prefix_length = f.alternate() ? std::min(prefix.size(), max_prefix_length) : 0;
    begin -= prefix_length;
    std::copy_n(prefix.data(), prefix_length, begin);
    return write_prefixed_integer(f, non_negative, std::string_view{begin, std::size_t(end - begin)},
                                  prefix_length);
}

}  // namespace

Result write_integer_radix(Formatter& f, bool non_negative, std::uint64_t magnitude, Radix radix,
                           std::string_view prefix) {
    return write_radix_text<max_radix_text>(f, non_negative, magnitude, radix, prefix);
}

Result write_integer_radix_128(Formatter& f, bool non_negative, Uint128 magnitude, Radix radix,
                               std::string_view prefix) {
    return write_radix_text<max_prefix_length + max_radix_digits_128>(f, non_negative, magnitude, radix,
                                                                      prefix);
}

Result write_integer_hex(Formatter& f, bool non_negative, std::uint64_t magnitude, bool upper) {
    return write_integer_radix(f, non_negative, magnitude, upper ? upper_hex_radix : lower_hex_radix,
                               hex_prefix);
}

Result write_integer_hex_128(Formatter& f, bool non_negative, Uint128 magnitude, bool upper) {
    return write_integer_radix_128(f, non_negative, magnitude, upper ? upper_hex_radix : lower_hex_radix,
                                   hex_prefix);
}

}  // namespace detail

}  // namespace pexora
