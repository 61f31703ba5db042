#pragma once

// The error of an output operation: the error number of a failed system call, or a fixed message.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "pexora/fmt/core/formatter.hpp"
#include "pexora/fmt/core/forms.hpp"

namespace pexora {

class IoResult;

// Two words, copied as such, so that a result travels in registers through the write path.
class IoError {
public:
    [[nodiscard]] static constexpr IoError from_os_error(int number) noexcept {
        return IoError{nullptr, std::uint32_t(number)};
    }
    [[nodiscard]] static constexpr IoError from_message(std::string_view text) noexcept {
        return IoError{text.data() == nullptr ? "" : text.data(), text.size()};
    }

    [[nodiscard]] constexpr bool is_os_error() const noexcept { return text_ == nullptr; }
    [[nodiscard]] constexpr int os_error() const noexcept { return int(std::uint32_t(value_)); }
    [[nodiscard]] constexpr std::string_view message() const noexcept {
        return is_os_error() ? std::string_view{} : std::string_view{text_, value_};
    }

private:
    friend class IoResult;

    constexpr IoError(const char* text, std::size_t value) noexcept : text_{text}, value_{value} {}

    // A fixed message's constant text; null for an OS error.
    const char* text_;
    // The message's size, or the OS error's number as 32 unsigned bits: never `no_error`.
    std::size_t value_;
    // Marks the success of an `IoResult`, which no error can hold.
    static constexpr std::size_t no_error = ~std::size_t{0};
    static_assert(no_error > std::numeric_limits<std::uint32_t>::max());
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

    [[nodiscard]] constexpr bool is_error() const noexcept {
        return error_.text_ != nullptr || error_.value_ != IoError::no_error;
    }
    // Only after `is_error()`.
    [[nodiscard]] constexpr const IoError& error() const noexcept { return error_; }
    [[nodiscard]] constexpr bool is_os_error(int number) const noexcept {
        return is_error() && error_.is_os_error() && error_.os_error() == number;
    }

private:
    IoError error_{nullptr, IoError::no_error};
};

static_assert(std::is_trivially_copyable_v<IoResult> && sizeof(IoResult) == 2 * sizeof(void*),
              "a result comes back in two registers");

// An OS error: the C library's description (invalid UTF-8 replaced by U+FFFD), " (os error ",
// the number, ")". A fixed message: its text.
template <>
struct Display<IoError> {
    static Result fmt(const IoError& error, Formatter& f);
};

}  // namespace pexora
