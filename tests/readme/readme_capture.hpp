#pragma once

// What the generated README examples run against: every write to standard output and error is
// captured through the console's system-call seam (the real print and eprint paths run), and
// each check records its README line when it fails.

#include <array>
#include <cstddef>
#include <map>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "pexora/console/eprint.hpp"
#include "pexora/console/print.hpp"
#include "pexora/fmt/fmt.hpp"

namespace readme {

enum class Stream { standard_output, standard_error };

struct Failure {
    int line;
    std::string expected;
    std::string actual;
};

// Starts capturing afresh: what the next statement writes is all that is compared.
void begin_capture();

void expect_output(Stream stream, std::string_view expected, int line);
void expect_true(bool holds, std::string_view condition, int line);

// A value as a failure message shows it: texts quoted, numbers in decimal.
template <class T>
std::string describe(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return "\"" + std::string(std::string_view(value)) + "\"";
    else if constexpr (std::is_arithmetic_v<T>)
        return std::to_string(value);
    else
        return "a value with no description";
}

template <class T>
void expect_value(const T& value, bool holds, std::string_view condition, int line) {
    if (!holds) expect_true(false, std::string(condition) + " (it is " + describe(value) + ")", line);
}

const std::vector<Failure>& failures();
void install_capture();

}  // namespace readme

// Generated from the README.
void run_readme_examples();
int readme_check_count();
