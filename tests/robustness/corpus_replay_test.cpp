// Every checked-in fuzz corpus through the same checks the fuzzers run, so that each normal
// build (optimised and sanitised) replays what fuzzing once found interesting.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/float_forms/float_forms_checks.hpp"
#include "fuzz/format_string/format_string_checks.hpp"
#include "fuzz/stdout_writes/stdout_writes_checks.hpp"
#include "fuzz/text_debug/text_debug_checks.hpp"

namespace pexora::testing {
namespace {

namespace fs = std::filesystem;

// One fuzz target: `name` is both its directory under FUZZ_ROOT and its test's name suffix, and
// `check` returns an empty string when the input passes, otherwise a text that the failure message
// shows.
struct Target {
    const char* name;
    std::string (*check)(std::span<const std::uint8_t>);
};

const Target targets[] = {
    {"float_forms", fuzz::check_float_forms},
    {"text_debug", fuzz::check_text_debug},
    {"stdout_writes", fuzz::check_stdout_writes},
    {"format_string", fuzz::check_format_string},
};

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in{path, std::ios::binary};
    // Stream buffer iterators take the bytes as they are; formatted extraction would skip
    // whitespace.
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryInputPassesTheChecks) {
    const fs::path corpus = fs::path{FUZZ_ROOT} / GetParam().name / "corpus";
    // Ends the test before the directory iterator, which throws for a missing directory.
    ASSERT_TRUE(fs::is_directory(corpus)) << corpus;
    std::size_t inputs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator{corpus}) {
        if (!entry.is_regular_file()) continue;
        ++inputs;
        const std::vector<std::uint8_t> bytes = read_file(entry.path());
        // An EXPECT, so that one failing input does not keep the rest from being replayed.
        EXPECT_EQ(GetParam().check(bytes), "") << entry.path();
    }
    // Without this count, a directory with no regular files would pass with nothing checked.
    EXPECT_GT(inputs, 0u) << "an empty corpus at " << corpus;
}

// Makes one test per target, so a failure names its target. GoogleTest allows only letters, digits
// and underscores in these suffixes, which limits `name`.
INSTANTIATE_TEST_SUITE_P(FuzzTargets, CorpusReplay, ::testing::ValuesIn(targets),
                         [](const ::testing::TestParamInfo<Target>& param_info) {
                             return std::string(param_info.param.name);
                         });

}  // namespace
}  // namespace pexora::testing
