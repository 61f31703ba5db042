#pragma once

// Unbuffered text on standard error: the one sink that writes to descriptor 2, for reports and
// for `eprint`. Reports never wait for the standard-output lock.

#include <cstddef>
#include <span>
#include <string_view>

#include "pexora/console/recursive_lock.hpp"
#include "pexora/fmt/core/arguments.hpp"
#include "pexora/fmt/core/text_sink.hpp"

namespace pexora::detail {

// A rendered text up to this size leaves in one write call.
inline constexpr std::size_t report_area_size = 512;

// Collects the pieces of one rendering in the caller's `area` and writes them to descriptor 2
// when the next piece would not fit and at `finish`; a piece larger than the area goes straight
// through after what is collected. With an empty area every piece is written at once. After a
// failed write the rest is dropped and every call fails, which ends the rendering.
//
// With a `lock`, the writer takes it at its first write and holds it until `finish`, so that a
// text of several writes stays together; a text that fits the area holds it for one write only.
class StderrWriter final : public TextSink {
public:
    explicit StderrWriter(std::span<char> area, RecursiveLock* lock = nullptr) noexcept
        : area_{area}, lock_{lock} {}
    StderrWriter(const StderrWriter&) = delete;
    StderrWriter& operator=(const StderrWriter&) = delete;
    // Text collected before a fatal failure unwinds through the rendering stays written.
    ~StderrWriter() { finish(); }

    Result write_str(std::string_view text) noexcept override;

    // Writes what is collected and gives the lock back.
    void finish() noexcept;

    [[nodiscard]] bool write_failed() const noexcept { return failed_; }
    [[nodiscard]] bool holds_lock() const noexcept { return locked_; }
    // For a thread that must wait for another lock meanwhile: gives the lock up, and takes it back.
    void release_lock() noexcept;
    void take_lock() noexcept;

private:
    void flush() noexcept;
    void pass_on(std::string_view bytes) noexcept;

    std::span<char> area_;
    RecursiveLock* lock_;
    std::size_t length_ = 0;
    bool failed_ = false;
    bool locked_ = false;
};

// Renders `text` into a `report_area_size`-byte area on the stack and writes it with one
// `write_raw(2, ...)`; a longer text is dropped from the area and rendered again straight to
// descriptor 2. Write errors are ignored: a report is attempted once.
void write_to_stderr(const Arguments& text);

}  // namespace pexora::detail
