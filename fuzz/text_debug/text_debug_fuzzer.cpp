// libFuzzer entry of fuzz target 2 (see text_debug_checks.hpp).

#include <cstddef>
#include <cstdint>

#include "fuzz/support/finding.hpp"
#include "fuzz/text_debug/text_debug_checks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pexora::fuzz::report_finding(pexora::fuzz::check_text_debug({data, size}));
}
