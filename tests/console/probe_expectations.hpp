#pragma once

// What the process tests expect of the probe's standard error, and where to look it up.

#include <fstream>
#include <regex>
#include <string>

namespace pexora::testing {

inline const std::string note_line =
    "note: run with `PEXORA_BACKTRACE=1` environment variable to display a backtrace\n";

// The head of a failure report: thread name, os thread id, location; groups 1 to 4 are the
// thread id, the file, the line and the column.
inline std::string report_head_pattern(const std::string& thread_name) {
    return "\nthread '" + std::regex_replace(thread_name, std::regex{R"([<>])"}, R"(\$&)") +
           "' \\((\\d+)\\) panicked at (console/[a-z_]+\\.cpp):(\\d+):(\\d+):\n";
}

// The source text of `line` of a repository file before `column` (both 1-based). The compiler
// places a call's column at its opening parenthesis, so this ends with the called name.
inline std::string source_before(const std::string& file, int line, int column) {
    std::ifstream in{std::string(SOURCE_ROOT) + "/" + file};
    std::string text;
    for (int i = 0; i < line && std::getline(in, text); ++i) {
    }
    return column >= 1 && std::size_t(column) <= text.size() + 1 ? text.substr(0, std::size_t(column) - 1) : "";
}

}  // namespace pexora::testing
