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

// Appends into a fixed buffer, as the library's memory sinks do: its free space is offered as
// the sink's window, so pieces that fit are copied in by the core. The caller clears it between
// items; a text that does not fit fails the rendering, so a mistake in a benchmark shows as an
// error.
template <std::size_t memory_sink_capacity>
class BasicMemorySink final : public pexora::TextSink {
public:
    BasicMemorySink() noexcept { clear(); }
    BasicMemorySink(const BasicMemorySink&) = delete;
    BasicMemorySink& operator=(const BasicMemorySink&) = delete;

    pexora::Result write_str(std::string_view text) noexcept override {
        if (text.size() > window_room()) return pexora::FormatError{};
        std::memcpy(window_next(), text.data(), text.size());
        commit(text.size());
        return pexora::success;
    }

    void clear() noexcept { set_window(bytes_, bytes_ + memory_sink_capacity); }
    [[nodiscard]] std::string_view text() const noexcept {
        return {bytes_, static_cast<std::size_t>(window_next() - bytes_)};
    }

private:
    char bytes_[memory_sink_capacity];
};

// Appends into a fixed buffer and starts over when the next text would not fit, for loops that
// render many values without clearing in between (no single text may exceed the capacity).
// Its free space is its window, as above.
template <std::size_t capacity>
class WrappingMemorySink final : public pexora::TextSink {
public:
    WrappingMemorySink() noexcept { clear(); }
    WrappingMemorySink(const WrappingMemorySink&) = delete;
    WrappingMemorySink& operator=(const WrappingMemorySink&) = delete;

    pexora::Result write_str(std::string_view text) noexcept override {
        if (text.size() > window_room()) clear();
        std::memcpy(window_next(), text.data(), text.size());
        commit(text.size());
        return pexora::success;
    }

    void clear() noexcept { set_window(bytes_, bytes_ + capacity); }

private:
    char bytes_[capacity];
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
