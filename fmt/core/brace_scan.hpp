#pragma once

// The search for the next brace, the one test the walk of a format string makes on every byte of
// its literal text. While compiling it is a plain loop; at run time, where a string is read again
// each time its message is rendered, it looks at sixteen bytes at once where the processor has
// vector compares (SSE2, which every x86-64 has), and at eight bytes at once otherwise and in a
// string shorter than sixteen.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pexora::detail {

namespace brace_words {

// Each test works on the low seven bits of every byte, so no carry crosses into the next byte,
// and marks the high bit of each byte it finds.
static_assert(std::endian::native == std::endian::little, "the lowest mark must be the first byte in memory");
inline constexpr std::uint64_t each_byte = 0x0101010101010101;
inline constexpr std::uint64_t high_bits = each_byte * 0x80;
inline constexpr std::uint64_t low_bits = each_byte * 0x7F;
inline constexpr std::size_t word_size = sizeof(std::uint64_t);

// The bytes of `word` that are '{' or '}'. A byte from 0x80 on is never one (its high bit is
// kept out by `word |`); for the others, the low seven bits xor a brace are zero exactly at that
// brace, and adding 0x7F carries into the high bit of every byte where they are not.
[[nodiscard]] constexpr std::uint64_t brace_marks(std::uint64_t word) noexcept {
    const std::uint64_t low = word & low_bits;
    const std::uint64_t not_open = (low ^ (each_byte * '{')) + low_bits;
    const std::uint64_t not_close = (low ^ (each_byte * '}')) + low_bits;
    return ~(word | (not_open & not_close)) & high_bits;
}

// Every byte value at every place in a word of other bytes, and after a brace.
static_assert(
    [] {
        for (std::uint64_t byte = 0; byte < 256; ++byte) {
            const bool brace = byte == '{' || byte == '}';
            for (int place = 0; place < 8; ++place) {
                const int shift = 8 * place;
                const std::uint64_t word = (each_byte * 'a' & ~(std::uint64_t(0xFF) << shift)) | byte
                                                                                                     << shift;
                const std::uint64_t marks = brace_marks(word);
                if (brace ? std::countr_zero(marks) / 8 != place : marks != 0) return false;
                if (place > 0 && std::countr_zero(brace_marks((word & ~std::uint64_t(0xFF)) | '}')) != 7)
                    return false;
            }
        }
        return true;
    }(),
    "the word test marks exactly the braces, and the first one first");

// The eight bytes of `s` from `at` on, which must all lie in `s`.
[[nodiscard]] inline std::uint64_t word_at(std::string_view s, std::size_t at) noexcept {
    std::uint64_t word;
    std::memcpy(&word, s.data() + at, word_size);
    return word;
}

#if defined(__SSE2__)
inline constexpr std::size_t vector_size = 16;

// A bit for each of the sixteen bytes of `s` from `at` on (which must all lie in `s`) that is '{'
// or '}', the first byte's the lowest.
[[nodiscard]] inline unsigned vector_brace_marks(std::string_view s, std::size_t at) noexcept {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + at));
    const __m128i braces =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('{')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('}')));
    return static_cast<unsigned>(_mm_movemask_epi8(braces));
}

// `next_brace` of a string of at least sixteen bytes.
[[nodiscard]] inline std::size_t vector_next_brace(std::string_view s, std::size_t from) noexcept {
    for (; s.size() - from >= vector_size; from += vector_size) {
        if (const unsigned marks = vector_brace_marks(s, from))
            return from + std::size_t(std::countr_zero(marks));
    }
    if (from == s.size()) return from;
    // Fewer than sixteen bytes are left: the last sixteen of the string, less the 1 to 15 before
    // `from` that have been looked at already.
    const std::size_t last = s.size() - vector_size;
    const unsigned marks = vector_brace_marks(s, last) & (~0U << (from - last));
    return marks != 0 ? last + std::size_t(std::countr_zero(marks)) : s.size();
}
#endif

}  // namespace brace_words

// The position of the first '{' or '}' of `s` from `from` on (at most `s.size()`), or
// `s.size()` when there is none.
[[nodiscard]] constexpr std::size_t next_brace(std::string_view s, std::size_t from) noexcept {
#if defined(__SSE2__)
    if (!std::is_constant_evaluated() && s.size() >= brace_words::vector_size)
        return brace_words::vector_next_brace(s, from);
#endif
    if (!std::is_constant_evaluated() && s.size() >= brace_words::word_size) {
        using namespace brace_words;
        for (; s.size() - from >= word_size; from += word_size) {
            if (const std::uint64_t marks = brace_marks(word_at(s, from)))
                return from + std::size_t(std::countr_zero(marks)) / 8;
        }
        if (from == s.size()) return from;
        // Fewer than eight bytes are left: the last eight of the string, less the 1 to 7 before
        // `from` that have been looked at already.
        const std::size_t last = s.size() - word_size;
        const std::uint64_t marks = brace_marks(word_at(s, last)) & (~std::uint64_t{0} << 8 * (from - last));
        return marks != 0 ? last + std::size_t(std::countr_zero(marks)) / 8 : s.size();
    }
    while (from < s.size() && s[from] != '{' && s[from] != '}')
        ++from;
    return from;
}

}  // namespace pexora::detail
