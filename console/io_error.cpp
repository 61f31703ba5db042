#include "pexora/console/io_error.hpp"

#include <cstring>

#include "pexora/fmt/forms/integer/integer_form.hpp"
#include "pexora/fmt/forms/text/text_form.hpp"

// The XSI-compliant strerror_r, which always fills the caller's area; the GNU one that <cstring>
// declares under _GNU_SOURCE may return a static text instead.
extern "C" int __xpg_strerror_r(int number, char* area, std::size_t size) noexcept;

namespace pexora {

Result Display<IoError>::fmt(const IoError& error, Formatter& f) {
    if (!error.is_os_error()) return f.write_str(error.message());
    char description[error_description_capacity] = {};
    (void)__xpg_strerror_r(error.os_error(), description, sizeof description);
    const std::string_view text{description, ::strnlen(description, sizeof description)};
    if (!detail::write_lossy_utf8(f, text) || !f.write_str(" (os error ")) return FormatError{};
    if (!Display<int>::fmt(error.os_error(), f)) return FormatError{};
    return f.write_str(")");
}

}  // namespace pexora
