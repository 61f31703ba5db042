#pragma once

// The sink of block-buffered standard output: a large buffer that the formatting core fills
// through the sink's window, written to descriptor 1 only when full and when flushed.

#include <cstddef>

#include "pexora/console/gathering_sink.hpp"
#include "pexora/console/io_error.hpp"

namespace pexora::detail {

class BlockSink final : public DescriptorGathering {
public:
    // Allocates `capacity` bytes; a failed allocation is reported and aborts.
    explicit BlockSink(std::size_t capacity);
    ~BlockSink();

    // Writes what is buffered. EBADF counts as written (the bytes are lost, as for `print`).
    // After a failed write the sink keeps the error and drops what it holds: every later text
    // fails, and a later flush has nothing to write and yields success, so that the failure is
    // reported by the call that met it (once) and nothing is written out of order after it.
    IoResult flush() noexcept { return write_gathered(); }
};

}  // namespace pexora::detail
