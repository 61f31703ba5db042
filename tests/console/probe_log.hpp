#pragma once

// Reading the probe's seam log.

#include <sstream>
#include <string>
#include <string_view>

namespace pexora::testing {

// The log's tokens whose first letter is one of `kinds`, space-separated with a trailing space,
// so that a test can look at the writes to one descriptor only.
inline std::string tokens_of(const std::string& log, std::string_view kinds) {
    std::istringstream in{log};
    std::string token, kept;
    while (in >> token) {
        if (kinds.find(token[0]) != std::string_view::npos) kept += token + " ";
    }
    return kept;
}

}  // namespace pexora::testing
