// libFuzzer entry of fuzz target 3 (see stdout_writes_checks.hpp).

#include <cstddef>
#include <cstdint>

#include "fuzz/stdout_writes/stdout_writes_checks.hpp"
#include "fuzz/support/finding.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pexora::fuzz::report_finding(pexora::fuzz::check_stdout_writes({data, size}));
}
