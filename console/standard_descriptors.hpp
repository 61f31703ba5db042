#pragma once

// Standard descriptors closed when the process starts would otherwise be taken by the next file
// opened, and output meant for standard output could end up in it.

namespace pexora::detail {

// Makes each of descriptors 0, 1 and 2 that is closed refer to /dev/null. Aborts, without a
// message, when /dev/null cannot be opened or the descriptors cannot be examined.
void reopen_closed_standard_descriptors() noexcept;

}  // namespace pexora::detail
