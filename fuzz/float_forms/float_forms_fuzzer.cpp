// libFuzzer entry of fuzz target 1 (see float_forms_checks.hpp).

#include <cstddef>
#include <cstdint>

#include "fuzz/float_forms/float_forms_checks.hpp"
#include "fuzz/support/finding.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pexora::fuzz::report_finding(pexora::fuzz::check_float_forms({data, size}));
}
