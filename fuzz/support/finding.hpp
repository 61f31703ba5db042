#pragma once

// How a fuzzer reports what its checks found: the description on standard error, then abort, so
// that libFuzzer keeps the input as a crash. An empty description is no finding.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace pexora::fuzz {

inline int report_finding(const std::string& what) {
    if (what.empty()) return 0;
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

}  // namespace pexora::fuzz
