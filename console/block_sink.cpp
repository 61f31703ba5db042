/*
 * Supplies the heap area behind block-buffered output; gathering and writing are left to the base
 * class.
 */
#include "pexora/console/block_sink.hpp"

#include <cstdlib>
#include <span>

#include "pexora/console/allocation_failure.hpp"
#include "pexora/console/system_calls.hpp"
#include "pexora/console/write_raw.hpp"

namespace pexora::detail {
namespace {

std::span<char> allocated_area(std::size_t capacity) {
    auto* const storage = static_cast<char*>(system_calls.allocate(capacity));
    if (storage == nullptr) allocation_failure(capacity);
    return {storage, capacity};
}

}  // namespace

BlockSink::BlockSink(std::size_t capacity)
    : DescriptorGathering{stdout_descriptor, allocated_area(capacity), BadDescriptor::counts_as_written} {}

// Only releases the area, so the owner has to flush first, as BufferedStdout does in its
// destructor.
BlockSink::~BlockSink() { std::free(area_data()); }

}  // namespace pexora::detail
