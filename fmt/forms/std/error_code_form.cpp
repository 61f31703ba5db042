#include "pexora/fmt/forms/std/error_code_form.hpp"

#include "pexora/fmt/forms/integer/integer_form.hpp"

namespace pexora::detail {

Result write_error_code(const std::error_code& code, Formatter& f) {
    // The value goes through the integer form with no options, whatever the placeholder had.
    Formatter plain{f.buf()};
    if (!f.write_str(code.category().name()) || !f.write_char(U':')) return FormatError{};
    return Display<int>::fmt(code.value(), plain);
}

}  // namespace pexora::detail
