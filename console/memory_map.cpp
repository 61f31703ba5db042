#include "pexora/console/memory_map.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace pexora::detail {
namespace {

// Small enough for the alternate signal stack the handler runs on.
constexpr std::size_t read_chunk_size = 512;

// The value of a lower-case hexadecimal digit, as the kernel writes them; -1 for anything else.
int hex_digit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void append_digit(std::uintptr_t& value, int digit) noexcept { value = value * 16 + std::uintptr_t(digit); }

}  // namespace

bool MappingFinder::feed(std::string_view text) noexcept {
    for (const char c : text) {
        if (found_.found()) return false;
        if (c == '\n') {
            end_line();
            continue;
        }
        if (field_ == Field::rest) continue;
        const int digit = hex_digit(c);
        if (digit >= 0) {
            append_digit(field_ == Field::begin ? line_.begin : line_.end, digit);
        } else {
            field_ = c == '-' && field_ == Field::begin ? Field::end : Field::rest;
        }
    }
    return !found_.found();
}

// The lines come in ascending order of address and the ranges do not overlap.
void MappingFinder::end_line() noexcept {
    if (line_.begin <= address_ && address_ < line_.end) found_ = line_;
    field_ = Field::begin;
    line_ = {};
}

MappingRange mapping_holding(const void* address) noexcept {
    const int descriptor = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    MappingFinder finder{reinterpret_cast<std::uintptr_t>(address)};
    char chunk[read_chunk_size];
    for (;;) {
        const ssize_t n = ::read(descriptor, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || !finder.feed(std::string_view{chunk, std::size_t(n)})) break;
    }
    ::close(descriptor);
    return finder.result();
}

}  // namespace pexora::detail
