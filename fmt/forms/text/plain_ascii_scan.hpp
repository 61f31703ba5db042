#pragma once

// The scan of the text debug form over the bytes that stand for themselves: printable ASCII
// other than the double quote and the backslash, passed over without decoding, a byte, a word
// or a block of sixteen bytes at a time.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pexora::detail {

// Printable ASCII other than the double quote and the backslash always stands for itself, so
// the scan passes over it without decoding. A table of the 256 byte values keeps the test to
// one load per byte for the last few bytes of a text.
inline constexpr auto plain_ascii = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte <= 0x7E; ++byte)
        plain[std::size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

// The scan looks at eight bytes at once: a word none of whose bytes needs a look is passed over
// whole. Each test works on the low seven bits of every byte, so no carry crosses into the
// next byte, and marks the high bit of each byte it finds.
static_assert(std::endian::native == std::endian::little, "the lowest mark must be the first byte in memory");
inline constexpr std::uint64_t each_byte = 0x0101010101010101;
inline constexpr std::uint64_t high_bits = each_byte * 0x80;
inline constexpr std::uint64_t low_bits = each_byte * 0x7F;
inline constexpr std::size_t word_size = sizeof(std::uint64_t);

// Low seven bits that are not 0 (adding 0x7F carries into the high bit).
[[nodiscard]] constexpr std::uint64_t nonzero(std::uint64_t low) noexcept { return low + low_bits; }

// The bytes that are not plain ASCII: controls, '"', '\\', DEL and every byte from 0x80 on.
[[nodiscard]] constexpr std::uint64_t bytes_needing_a_look(std::uint64_t word) noexcept {
    const std::uint64_t low = word & low_bits;
    const std::uint64_t printable = low + each_byte * (0x80 - 0x20);  // low >= 0x20
    const std::uint64_t delete_char = low + each_byte;                // low == 0x7F
    const std::uint64_t stands_for_itself =
        printable & nonzero(low ^ (each_byte * '"')) & nonzero(low ^ (each_byte * '\\'));
    return (word | delete_char | ~stands_for_itself) & high_bits;
}

// Every byte value at every place in a word of plain bytes, and after a byte needing a look.
static_assert(
    [] {
        for (std::uint64_t byte = 0; byte < 256; ++byte) {
            const bool plain = plain_ascii[byte];
            for (int place = 0; place < 8; ++place) {
                const int shift = 8 * place;
                const std::uint64_t word = (each_byte * 'a' & ~(std::uint64_t(0xFF) << shift)) | byte
                                                                                                     << shift;
                const std::uint64_t marks = bytes_needing_a_look(word);
                if (plain ? marks != 0 : std::countr_zero(marks) / 8 != place) return false;
                if (place > 0 && std::countr_zero(bytes_needing_a_look(word & ~std::uint64_t(0xFF))) != 7)
                    return false;
            }
        }
        return true;
    }(),
    "the word test finds exactly the first byte that the byte table does not pass over");

// Long runs are scanned sixteen bytes at once, in the vector type of the compilers we build
// with (GCC and Clang lower it to one SSE2 or NEON register, or to plain words where there is
// none). Read as signed, every byte from 0x80 on is below 0x20 with the controls, so four
// comparisons find every byte needing a look.
using ByteVector = signed char __attribute__((vector_size(16)));
inline constexpr std::size_t vector_size = sizeof(ByteVector);

// The place of the first of `vector_size` bytes that needs a look, or `vector_size` for none.
[[gnu::always_inline]] inline std::size_t first_needing_a_look(const char* bytes) noexcept {
    struct Halves {
        std::uint64_t low, high;
    };
    ByteVector v;
    std::memcpy(&v, bytes, vector_size);
    const ByteVector marks = (v < 0x20) | (v == 0x7F) | (v == '"') | (v == '\\');
    Halves halves;
    std::memcpy(&halves, &marks, vector_size);
    if (halves.low != 0) return std::size_t(std::countr_zero(halves.low)) / 8;
    if (halves.high != 0) return word_size + std::size_t(std::countr_zero(halves.high)) / 8;
    return vector_size;
}

// The end of the plain bytes from `i` on. Inlined into the walk, so that its constants are set
// up once per text rather than once per run. Runs between escapes and letters of other scripts
// are often short, or empty, so the first byte is tested on its own before the blocks.
[[gnu::always_inline]] inline std::size_t skip_plain_ascii(std::string_view text, std::size_t i) noexcept {
    if (i == text.size() || !plain_ascii[static_cast<unsigned char>(text[i])]) return i;
    for (; text.size() - i >= vector_size; i += vector_size) {
        if (const std::size_t at = first_needing_a_look(text.data() + i); at != vector_size) return i + at;
    }
    for (; text.size() - i >= word_size; i += word_size) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, word_size);
        if (const std::uint64_t marks = bytes_needing_a_look(word))
            return i + std::size_t(std::countr_zero(marks)) / 8;
    }
    while (i < text.size() && plain_ascii[static_cast<unsigned char>(text[i])])
        ++i;
    return i;
}

}  // namespace pexora::detail
