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

Result write_integer_radix(Formatter& f, bool non_negative, std::uint64_t magnitude, Radix radix,
                           std::string_view prefix) {
    char text[max_radix_text];
    char* const end = text + max_radix_text;
    char* begin = format_radix(magnitude, radix, end);
    const std::size_t prefix_length = f.alternate() ? std::min(prefix.size(), max_prefix_length) : 0;
    begin -= prefix_length;
    std::copy_n(prefix.data(), prefix_length, begin);
    return write_prefixed_integer(f, non_negative, std::string_view{begin, std::size_t(end - begin)},
                                  prefix_length);
}

Result write_integer_hex(Formatter& f, bool non_negative, std::uint64_t magnitude, bool upper) {
    return write_integer_radix(f, non_negative, magnitude, upper ? upper_hex_radix : lower_hex_radix,
                               hex_prefix);
}

}  // namespace detail

}  // namespace pexora
