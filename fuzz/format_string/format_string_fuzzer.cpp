// libFuzzer entry of fuzz target 4 (see format_string_checks.hpp).

#include <cstddef>
#include <cstdint>

#include "fuzz/format_string/format_string_checks.hpp"
#include "fuzz/support/finding.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pexora::fuzz::report_finding(pexora::fuzz::check_format_string({data, size}));
}
