#include "pexora/console/block_sink.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "pexora/console/allocation_failure.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/console/write_raw.hpp"

namespace pexora::detail {

BlockSink::BlockSink(std::size_t capacity)
    : storage_{static_cast<char*>(system_calls.allocate(capacity))}, capacity_{capacity} {
    if (storage_ == nullptr) allocation_failure(capacity);
    reopen_window();
}

BlockSink::~BlockSink() { std::free(storage_); }

Result BlockSink::write_str(std::string_view text) noexcept {
    if (error_ || flush().is_error()) return FormatError{};
    if (text.size() >= capacity_) return write_out(text).is_error() ? Result{FormatError{}} : success;
    std::memcpy(window_next(), text.data(), text.size());
    commit(text.size());
    return success;
}

IoResult BlockSink::flush() noexcept {
    if (error_) return {};  // the failed write's caller reports it; nothing is held since
    const IoResult result = write_out(buffered());
    if (!error_) reopen_window();
    return result;
}

std::string_view BlockSink::buffered() const noexcept {
    return {storage_, static_cast<std::size_t>(window_next() - storage_)};
}

IoResult BlockSink::write_out(std::string_view bytes) noexcept {
    const IoResult result = write_raw(stdout_descriptor, bytes);
    if (!result.is_error() || result.is_os_error(EBADF)) return {};
    error_ = result.error();
    set_window(nullptr, nullptr);
    return result;
}

void BlockSink::reopen_window() noexcept { set_window(storage_, storage_ + capacity_); }

}  // namespace pexora::detail
