#include "pexora/console/stdout_sink.hpp"

#include "pexora/fmt/core/utf8.hpp"

namespace pexora::detail {

Result StdoutSink::write_str(std::string_view text) noexcept { return pass_on(text); }

Result StdoutSink::write_char(char32_t c) noexcept {
    char bytes[max_utf8_length];
    return pass_on(std::string_view{bytes, encode_utf8(c, bytes)});
}

Result StdoutSink::pass_on(std::string_view bytes) {
    const IoResult written = handle_.write_all(bytes);
    if (!written.is_error()) return success;
    error_ = written.error();
    return FormatError{};
}

}  // namespace pexora::detail
