#pragma once

// What the stress printer prints, shared by the printer and the test that checks its output.
//
// Each of `thread_count` threads prints `messages_per_thread` messages; message i of thread t
// is one of four kinds, by i % 4:
//   0  "line t i n <n filler bytes> end\n", the filler written in pieces of up to 97 bytes and
//      n up to 1600, so that some lines overflow the 1024-byte buffer
//   1  "first t i end\n" printed from inside the rendering of the value at the start of
//      "outer t i end\n": the two lines arrive one after the other
//   2  "split t i [" then a nested "inner t i end\n", then "] end\n"
//   3  "short t i\n", one literal and two numbers

#include <cstddef>

namespace pexora::testing::stress {

inline constexpr unsigned thread_count = 8;
inline constexpr unsigned messages_per_thread = 2000;
inline constexpr std::size_t filler_piece = 97;
inline constexpr std::size_t max_filler = 1600;

[[nodiscard]] constexpr std::size_t filler_length(unsigned thread, unsigned message) noexcept {
    return (std::size_t(thread) * 131 + std::size_t(message) * 389) % (max_filler + 1);
}

[[nodiscard]] constexpr char filler_byte(unsigned thread) noexcept { return char('a' + thread % 26); }

}  // namespace pexora::testing::stress
