// Every code point from U+0000 to U+10FFFF, for each property set and for the escape decision
// of the text debug form, against a reference that tools/write_unicode_reference.mjs writes
// from the Unicode data package itself (not from the generated tables).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pexora/fmt/forms/text/escape_char.hpp"
#include "tests/support/required_tests.hpp"

namespace pexora {
namespace {

constexpr char32_t code_point_count = 0x110000;
const std::filesystem::path tools_dir = PEXORA_TOOLS_DIR;

using Membership = std::vector<bool>;

// Runs the reference writer and reads its "<set> <first> <end>" lines into one membership
// vector per set. Empty when node fails.
std::map<std::string, Membership> read_reference() {
    const std::string command = "node '" + (tools_dir / "write_unicode_reference.mjs").string() + "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        output.append(buffer, n);

    std::map<std::string, Membership> sets;
    std::istringstream lines{output};
    std::string name;
    for (std::string first, end; lines >> name >> first;) {
        if (name == "version") continue;
        lines >> end;
        Membership& members = sets.try_emplace(name, code_point_count, false).first->second;
        for (auto c = std::stoul(first, nullptr, 16); c < std::stoul(end, nullptr, 16); ++c)
            members[c] = true;
    }
    return sets;
}

class UnicodeExhaustive : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::filesystem::exists(tools_dir / "node_modules" / "@unicode" / "unicode-17.0.0")) {
            reference = new std::map<std::string, Membership>(read_reference());
        }
    }
    static void TearDownTestSuite() {
        delete reference;
        reference = nullptr;
    }
    void SetUp() override {
        if (!reference) {
            if (testing::all_tests_required())
                GTEST_FAIL() << "the Unicode data package is not installed (npm ci in tools/), and "
                                "PEXORA_REQUIRE_ALL_TESTS=1 forbids skipping";
            GTEST_SKIP() << "the Unicode data package is not installed: run `npm ci` in tools/";
        }
        ASSERT_EQ(reference->size(), 6u) << "the reference writer failed or wrote unexpected sets";
    }

    // Compares `actual` with the reference set `name` at every code point; reports the first
    // few differences.
    template <class Lookup>
    static void expect_same(const std::string& name, Lookup actual) {
        const Membership& expected = reference->at(name);
        int differences = 0;
        for (char32_t c = 0; c < code_point_count && differences < 10; ++c) {
            if (actual(c) != expected[c]) {
                ++differences;
                ADD_FAILURE() << name << " differs at U+" << std::hex << std::uppercase << std::uint32_t(c)
                              << ": reference says " << expected[c];
            }
        }
    }

    static inline std::map<std::string, Membership>* reference = nullptr;
};

TEST_F(UnicodeExhaustive, WhiteSpace) { expect_same("white_space", detail::is_white_space); }
TEST_F(UnicodeExhaustive, GraphemeExtend) { expect_same("grapheme_extend", detail::is_grapheme_extend); }
TEST_F(UnicodeExhaustive, DefaultIgnorable) {
    expect_same("default_ignorable", detail::is_default_ignorable);
}
TEST_F(UnicodeExhaustive, Format) { expect_same("format", detail::is_format); }
TEST_F(UnicodeExhaustive, Unassigned) { expect_same("unassigned", detail::is_unassigned); }

TEST_F(UnicodeExhaustive, EscapeDecision) {
    expect_same("escaped", [](char32_t c) { return escape_char(c, true, false, true).is_escaped(); });
}

// Every Unicode escape spells its own code point: "\u{" + lower-case hexadecimal + "}".
TEST_F(UnicodeExhaustive, UnicodeEscapesSpellTheCodePoint) {
    int differences = 0;
    for (char32_t c = 0x80; c < code_point_count && differences < 10; ++c) {
        const EscapedChar e = escape_char(c, true, false, true);
        if (!e.is_escaped()) continue;
        std::ostringstream expected;
        expected << "\\u{" << std::hex << std::uint32_t(c) << "}";
        if (e.sequence() != expected.str()) {
            ++differences;
            ADD_FAILURE() << "U+" << std::hex << std::uint32_t(c) << " escapes as " << e.sequence();
        }
    }
}

}  // namespace
}  // namespace pexora
