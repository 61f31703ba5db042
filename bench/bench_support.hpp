#pragma once

// What the comparison benchmarks share: a sink into memory, the seeded inputs every contender
// receives alike, the byte check made once before timing, and the naming of rows.
//
// Rows are named "<case>/<input>/<contender>" (e.g. "float/random_bits/to_chars"); bench/run
// groups them into one table per case and input, with the ratio of each peer to "pexora".

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "pexora/fmt/fmt.hpp"

namespace bench {

// Appends into a fixed buffer, as a sink into memory would. The caller clears it between items;
// a text that does not fit fails the rendering, so a mistake in a benchmark shows as an error.
template <std::size_t memory_sink_capacity>
class BasicMemorySink final : public pexora::TextSink {
public:
    pexora::Result write_str(std::string_view text) override {
        if (text.size() > memory_sink_capacity - length_) return pexora::FormatError{};
        std::memcpy(bytes_ + length_, text.data(), text.size());
        length_ += text.size();
        return pexora::success;
    }

    pexora::Result write_char(char32_t c) override {
        if (c < 0x80 && length_ < memory_sink_capacity) {
            bytes_[length_++] = char(c);
            return pexora::success;
        }
        char encoded[pexora::max_utf8_length];
        return write_str({encoded, pexora::encode_utf8(c, encoded)});
    }

    void clear() noexcept { length_ = 0; }
    [[nodiscard]] std::string_view text() const noexcept { return {bytes_, length_}; }

private:
    char bytes_[memory_sink_capacity];
    std::size_t length_ = 0;
};

// Appends into a fixed buffer and starts over when the next text would not fit, for loops that
// render many values without clearing in between (no single text may exceed the capacity).
template <std::size_t capacity>
class WrappingMemorySink final : public pexora::TextSink {
public:
    pexora::Result write_str(std::string_view text) override {
        if (text.size() > capacity - length_) length_ = 0;
        std::memcpy(bytes_ + length_, text.data(), text.size());
        length_ += text.size();
        return pexora::success;
    }

    void clear() noexcept { length_ = 0; }

private:
    char bytes_[capacity];
    std::size_t length_ = 0;
};

// Room for one rendered number or demo line: the display form of the smallest subnormal
// binary64 has 324 fraction digits, and the longest demo line has 56 bytes.
using MemorySink = BasicMemorySink<1024>;

// Fails the benchmark unless `produced` is `expected`; the check runs once, before timing, so a
// contender that writes other bytes never gets a row. Yields whether the bytes were equal.
inline bool require_bytes(benchmark::State& state, std::string_view produced, std::string_view expected) {
    if (produced == expected) return true;
    const std::string message =
        "wrote \"" + std::string(produced) + "\", expected \"" + std::string(expected) + "\"";
    state.SkipWithError(message.c_str());
    return false;
}

// "<case>/<input>" + "/" + contender.
inline std::string row_name(std::string_view case_and_input, std::string_view contender) {
    std::string name{case_and_input};
    name += '/';
    name += contender;
    return name;
}

// Registers `run(state)` under `name`.
template <class Run>
benchmark::internal::Benchmark* add_row(const std::string& name, Run run) {
    return benchmark::RegisterBenchmark(name.c_str(), run);
}

}  // namespace bench
