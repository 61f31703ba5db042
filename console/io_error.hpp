#pragma once

// The error of an output operation: the error number of a failed system call, or a fixed message.

#include <optional>
#include <string_view>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

class IoError {
public:
    [[nodiscard]] static constexpr IoError from_os_error(int number) noexcept {
        return IoError{number, {}, true};
    }
    [[nodiscard]] static constexpr IoError from_message(std::string_view text) noexcept {
        return IoError{0, text, false};
    }

    [[nodiscard]] constexpr bool is_os_error() const noexcept { return is_os_error_; }
    [[nodiscard]] constexpr int os_error() const noexcept { return number_; }
    [[nodiscard]] constexpr std::string_view message() const noexcept { return message_; }

private:
    constexpr IoError(int number, std::string_view message, bool is_os_error) noexcept
        : number_{number}, message_{message}, is_os_error_{is_os_error} {}

    int number_;                // an OS error's number
    std::string_view message_;  // a fixed message's constant text
    bool is_os_error_;
};

// A direct write reported 0 bytes written.
inline constexpr std::string_view whole_buffer_not_written = "failed to write whole buffer";
// A buffer flush reported 0 bytes written.
inline constexpr std::string_view buffered_data_not_written = "failed to write the buffered data";

// The area the C library's description of an error number is placed in.
inline constexpr std::size_t error_description_capacity = 128;

// Success, or the `IoError` that stopped an output operation.
class [[nodiscard]] IoResult {
public:
    constexpr IoResult() noexcept = default;
    constexpr IoResult(IoError error) noexcept : error_{error} {}

    [[nodiscard]] constexpr bool is_error() const noexcept { return error_.has_value(); }
    [[nodiscard]] constexpr const IoError& error() const noexcept { return *error_; }
    [[nodiscard]] constexpr bool is_os_error(int number) const noexcept {
        return is_error() && error_->is_os_error() && error_->os_error() == number;
    }

private:
    std::optional<IoError> error_;
};

// An OS error: the C library's description (invalid UTF-8 replaced by U+FFFD), " (os error ",
// the number, ")". A fixed message: its text.
template <>
struct Display<IoError> {
    static Result fmt(const IoError& error, Formatter& f);
};

}  // namespace pexora
