#pragma once

// What the process tests expect of the probe's standard error, and where to look it up.

#include <cctype>
#include <fstream>
#include <string>
#include <string_view>

namespace pexora::testing {

inline const std::string note_line =
    "note: run with `PEXORA_BACKTRACE=1` environment variable to display a backtrace\n";

// The head of a failure report, "\nthread '<name>' (<tid>) panicked at <file>:<line>:<column>:\n",
// taken apart; `rest` is what follows it.
struct ReportHead {
    bool matched = false;
    std::string thread_id;
    std::string file;
    int line = 0;
    int column = 0;
    std::string rest;
};

namespace detail {

inline bool take(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

inline std::string take_digits(std::string_view& text) {
    std::size_t n = 0;
    while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n])))
        ++n;
    std::string digits{text.substr(0, n)};
    text.remove_prefix(n);
    return digits;
}

}  // namespace detail

inline ReportHead parse_report_head(std::string_view text, std::string_view thread_name = "main") {
    using detail::take;
    using detail::take_digits;
    ReportHead head;
    if (!take(text, "\nthread '") || !take(text, thread_name) || !take(text, "' (")) return head;
    head.thread_id = take_digits(text);
    if (head.thread_id.empty() || !take(text, ") panicked at ")) return head;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return head;
    head.file = std::string(text.substr(0, colon));
    text.remove_prefix(colon + 1);
    const std::string line = take_digits(text);
    if (line.empty() || !take(text, ":")) return head;
    const std::string column = take_digits(text);
    if (column.empty() || !take(text, ":\n")) return head;
    head.line = std::stoi(line);
    head.column = std::stoi(column);
    head.rest = std::string(text);
    head.matched = true;
    return head;
}

// Line `line` (1-based) of a repository file, or "" when it has fewer.
inline std::string source_line(const std::string& file, int line) {
    std::ifstream in{std::string(SOURCE_ROOT) + "/" + file};
    std::string text;
    for (int i = 0; i < line && std::getline(in, text); ++i) {
    }
    return text;
}

// Whether `column` (1-based) of `line` of a repository file points at a call of `callee`. g++
// places a call's column at its opening parenthesis, clang at the start of the called name
// (qualified or not); either names the call.
inline bool points_at_call(const std::string& file, int line, int column, std::string_view callee) {
    const std::string text = source_line(file, line);
    if (column < 1 || std::size_t(column) > text.size() + 1) return false;
    const std::string_view before = std::string_view(text).substr(0, std::size_t(column) - 1);
    const std::string_view from = std::string_view(text).substr(std::size_t(column) - 1);
    if (before.ends_with(callee) && from.starts_with("(")) return true;
    const std::string_view name = from.substr(0, from.find('('));
    if (name.size() == from.size() || !name.ends_with(callee)) return false;
    const std::string_view qualifier = name.substr(0, name.size() - callee.size());
    return qualifier.empty() ||
           (qualifier.ends_with("::") && qualifier.find_first_of(" \t") == std::string_view::npos);
}

}  // namespace pexora::testing
