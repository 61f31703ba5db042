/*
 * Walks a laid-out number's parts in the order they were pushed and turns each into formatter
 * writes according to its kind, with the sign first unless the caller asks for the parts alone.
 */
#include "pexora/fmt/forms/float/formatted_number.hpp"

#include "pexora/fmt/core/padding.hpp"
#include "pexora/fmt/forms/integer/decimal_digits.hpp"

namespace pexora::detail {
namespace {

Result write_small_number(Formatter& f, std::uint16_t n) {
    char digits[max_decimal_digits<std::uint32_t>];
    // The digits are made right-aligned against this end, so 308 fills the last three chars and
    // the text starts at the returned pointer.
    char* const end = digits + sizeof digits;
    const char* const begin = format_decimal(std::uint32_t{n}, end);
    return f.write_str(std::string_view{begin, std::size_t(end - begin)});
}

Result write_part(Formatter& f, const NumberPart& part) {
    switch (part.kind()) {
        case NumberPart::Kind::zero_run: return write_zeros(f, std::size_t(part.count()));
        // The cast loses nothing, since the small_number factory only takes 16-bit values.
        case NumberPart::Kind::small_number: return write_small_number(f, std::uint16_t(part.count()));
        case NumberPart::Kind::literal: break;
    }
    return f.write_str(part.text());
}

}  // namespace

Result write_number(Formatter& f, const FormattedNumber& number) {
    // An empty sign makes no sink call at all.
    if (!number.sign().empty() && !f.write_str(number.sign())) return FormatError{};
    return write_number_parts(f, number);
}

Result write_number_parts(Formatter& f, const FormattedNumber& number) {
    for (const NumberPart& part : number.parts()) {
        if (!write_part(f, part)) return FormatError{};
    }
    return success;
}

}  // namespace pexora::detail
