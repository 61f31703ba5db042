/*
 * Builds an address's text backwards in a stack buffer, digits then prefix, and leaves padding to
 * the integer forms' writer.
 */
#include "pexora/fmt/forms/pointer/pointer_form.hpp"

#include <algorithm>
#include <string_view>

#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/integer/radix_digits.hpp"

namespace pexora::detail {

Result write_address(Formatter& f, std::uintptr_t address) {
    static_assert(sizeof(std::uintptr_t) <= sizeof(std::uint64_t));
    char text[max_radix_text];
    char* const end = text + max_radix_text;
    char* begin = format_radix(address, lower_hex_radix, end);
    // The prefix goes directly before the digits, which stay in place: `ff` becomes `0xff`.
    begin -= lower_hex_prefix.size();
    std::copy(lower_hex_prefix.begin(), lower_hex_prefix.end(), begin);
    // The prefix length keeps zero padding behind `0x`: 255 at width 6 gives `0x00ff`.
    return write_prefixed_integer(f, true, std::string_view{begin, std::size_t(end - begin)},
                                  lower_hex_prefix.size());
}

}  // namespace pexora::detail
