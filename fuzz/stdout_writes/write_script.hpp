#pragma once

// What the system-call seam makes of each write call in the write-pattern target: a scripted
// list of outcomes, used in turn by the real console layer and by the model, so both see the
// same kernel. Past the end of the list every call writes everything, so a script of only
// interruptions cannot loop for ever.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pexora::fuzz {

enum class WriteOutcome : std::uint8_t {
    everything,
    part,             // accepts a share of the bytes asked for, at least one
    interrupted,      // -1 with EINTR
    bad_descriptor,   // -1 with EBADF
    broken_pipe,      // -1 with EPIPE
    nothing_written,  // 0
};

struct ScriptedWrite {
    WriteOutcome outcome = WriteOutcome::everything;
    std::uint8_t share = 0;  // for `part`: accepts max(1, requested * share / 256) bytes
};

// What one write call yields: a count, or -1 and an error number.
struct WriteReturn {
    std::ptrdiff_t count;
    int error;
};

class WriteScript {
public:
    WriteScript() = default;
    explicit WriteScript(std::vector<ScriptedWrite> writes) : writes_{std::move(writes)} {}

    // The outcome of the next call asking for `requested` bytes.
    [[nodiscard]] WriteReturn next(std::size_t requested);

    [[nodiscard]] bool has_faults() const noexcept;

private:
    std::vector<ScriptedWrite> writes_;
    std::size_t next_ = 0;
};

}  // namespace pexora::fuzz
