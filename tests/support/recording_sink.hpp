#pragma once

// Test sinks: one that records every call, and one that fails on its k-th call.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pexora/fmt/fmt.hpp"

namespace pexora::testing {

// Logs every `write_str` and `write_char` call as its own entry, so tests can compare the exact
// call sequence. `write_char` is logged with a leading "char:" so the two kinds stay apart.
// When `fail_at` is k > 0, the k-th call fails (and is logged as attempted) and every later
// call is logged as well, so a test can see that none was made.
class RecordingSink final : public TextSink {
public:
    explicit RecordingSink(std::size_t fail_at = 0) : fail_at_{fail_at} {}

    Result write_str(std::string_view text) noexcept override { return record(std::string(text)); }
    Result write_char(char32_t c) noexcept override {
        char bytes[max_utf8_length];
        const std::size_t n = encode_utf8(c, bytes);
        return record("char:" + std::string(bytes, n));
    }

    // The concatenation of everything written successfully.
    [[nodiscard]] std::string text() const {
        std::string all;
        for (std::size_t i = 0; i < calls.size() && (fail_at_ == 0 || i + 1 < fail_at_); ++i) {
            const std::string& call = calls[i];
            all += call.starts_with("char:") ? call.substr(5) : call;
        }
        return all;
    }

    std::vector<std::string> calls;

private:
    Result record(std::string entry) {
        calls.push_back(std::move(entry));
        if (fail_at_ != 0 && calls.size() >= fail_at_) return FormatError{};
        return success;
    }

    std::size_t fail_at_;
};

// Renders `message` into a string, for tests that care about the text only.
inline std::string render(const Arguments& message) {
    RecordingSink sink;
    if (!write(sink, message)) return "<FormatError>";
    return sink.text();
}

}  // namespace pexora::testing
