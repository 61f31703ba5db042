#include "fmt/forms/integer/integer_form.hpp"

namespace pexora {

Result write_integer(Formatter& f, bool non_negative, std::string_view digits) {
    if (!non_negative && !f.write_char(U'-')) return FormatError{};
    return f.write_str(digits);
}

namespace detail {

Result write_integer_hex(Formatter& f, bool non_negative, std::uint64_t magnitude, bool upper) {
    const char* const alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    constexpr std::size_t max_hex_digits = 16;
    char digits[max_hex_digits];
    char* begin = digits + max_hex_digits;
    do {
        *--begin = alphabet[magnitude & 0xF];
        magnitude >>= 4;
    } while (magnitude != 0);
    return write_integer(f, non_negative, std::string_view{begin, std::size_t(digits + max_hex_digits - begin)});
}

}  // namespace detail

}  // namespace pexora
