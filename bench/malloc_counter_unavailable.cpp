// Builds with sanitizers: their run-times own malloc, so its calls are not counted.

#include "bench/process_counts.hpp"

std::optional<std::uint64_t> bench::malloc_calls() noexcept { return std::nullopt; }
