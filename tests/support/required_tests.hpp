#pragma once

// Whether a test that cannot run (its data or tool is missing) must fail instead of skipping:
// CI sets PEXORA_REQUIRE_ALL_TESTS=1 (scripts/test does), where everything a test needs is
// installed and a skip would hide a broken set-up.

#include <cstdlib>
#include <string_view>

namespace pexora::testing {

inline bool all_tests_required() {
    const char* value = std::getenv("PEXORA_REQUIRE_ALL_TESTS");
    return value != nullptr && std::string_view{value} == "1";
}

}  // namespace pexora::testing
