#pragma once

// The outcome of every rendering and sink operation: success, or the one failure value.

namespace pexora {

// The single failure value of the formatting core. It carries no data: telling causes apart
// is the business of the sink that failed (the console sink keeps its own error).
struct FormatError {
    friend constexpr bool operator==(FormatError, FormatError) noexcept = default;
};

// Success or `FormatError`, in the size of a bool. Converts to true on success, so that
// `if (!f.write_str(text)) return FormatError{};` reads as "stop at the first failure".
class [[nodiscard]] Result {
public:
    constexpr Result() noexcept = default;
    constexpr Result(FormatError) noexcept : failed_{true} {}

    [[nodiscard]] constexpr bool is_error() const noexcept { return failed_; }
    constexpr explicit operator bool() const noexcept { return !failed_; }

    friend constexpr bool operator==(Result, Result) noexcept = default;

private:
    bool failed_ = false;
};

inline constexpr Result success{};

}  // namespace pexora
