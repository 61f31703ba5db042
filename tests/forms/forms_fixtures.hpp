#pragma once

// Rows of (rendered text, expected text), each labelled with the line that wrote it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pexora/fmt/fmt.hpp"
#include "tests/support/recording_sink.hpp"

namespace pexora::form_tests {

struct Row {
    int line;
    std::string got;
    std::string expected;
};

inline void check(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << "row at line " << row.line;
}

template <FixedString S, class... Ts>
std::string show(FormatString<S> format, const Ts&... values) {
    return testing::render(format_args(format, values...));
}

// The sink calls one placeholder makes, to show the plain forms keep their plain call pattern.
template <FixedString S, class... Ts>
std::vector<std::string> calls(FormatString<S> format, const Ts&... values) {
    testing::RecordingSink sink;
    EXPECT_TRUE(write(sink, format_args(format, values...)));
    return sink.calls;
}

}  // namespace pexora::form_tests
