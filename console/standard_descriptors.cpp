#include "pexora/console/standard_descriptors.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdlib>

namespace pexora::detail {
namespace {

constexpr int standard_count = 3;
using ClosedSet = std::array<bool, standard_count>;

// The first /dev/null descriptor opened here; later closed descriptors get duplicates of it,
// which take the lowest free number, that is, the closed one being filled in.
class NullSource {
public:
    void fill() noexcept {
        if (opened_ >= 0 && ::dup(opened_) >= 0) return;
        const int opened = ::open("/dev/null", O_RDWR);
        if (opened < 0) std::abort();
        if (opened_ < 0) opened_ = opened;
    }

private:
    int opened_ = -1;
};

// Polling with no events and no timeout reports a closed descriptor as POLLNVAL. Yields false
// when poll cannot be used for it (and the caller should ask fcntl instead).
bool closed_by_poll(ClosedSet& closed) noexcept {
    pollfd fds[standard_count] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    while (::poll(fds, standard_count, 0) == -1) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == ENOMEM || errno == EINVAL) return false;
        std::abort();
    }
    for (int i = 0; i < standard_count; ++i)
        closed[std::size_t(i)] = (fds[i].revents & POLLNVAL) != 0;
    return true;
}

void closed_by_fcntl(ClosedSet& closed) noexcept {
    for (int i = 0; i < standard_count; ++i)
        closed[std::size_t(i)] = ::fcntl(i, F_GETFD) == -1 && errno == EBADF;
}

}  // namespace

void reopen_closed_standard_descriptors() noexcept {
    ClosedSet closed{};
    if (!closed_by_poll(closed)) closed_by_fcntl(closed);
    NullSource null;
    for (int descriptor = 0; descriptor < standard_count; ++descriptor) {
        if (closed[std::size_t(descriptor)]) null.fill();
    }
}

}  // namespace pexora::detail
