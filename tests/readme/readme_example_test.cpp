// Every example of the README whose comment shows a result is run, and the result compared.

#include <gtest/gtest.h>

#include "readme_capture.hpp"

namespace {

TEST(ReadmeExamples, EveryShownResultIsWhatTheCodeProduces) {
    readme::install_capture();
    run_readme_examples();
    EXPECT_GT(readme_check_count(), 0);
    for (const readme::Failure& failure : readme::failures())
        ADD_FAILURE() << "README.md:" << failure.line << "\n  shown:    " << failure.expected
                      << "\n  produced: " << failure.actual;
}

}  // namespace
