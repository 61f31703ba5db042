#pragma once

// Anything text can be written to.

#include <string_view>

#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/result.hpp"

namespace pexora {

class TextSink {
public:
    // Appends a UTF-8 text.
    virtual Result write_str(std::string_view text) = 0;

    // Appends one character. Provided: encodes it in UTF-8 and makes one `write_str` call.
    virtual Result write_char(char32_t c);

    // Renders a message into this sink. Provided: `write(*this, message)`.
    virtual Result write_fmt(const Arguments& message);

protected:
    TextSink() = default;
    TextSink(const TextSink&) = default;
    TextSink& operator=(const TextSink&) = default;
    ~TextSink() = default;
};

}  // namespace pexora
