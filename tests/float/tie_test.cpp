// Exact ties: values midway between the two nearest shortest candidates. The larger candidate
// must win, and the fast method must decline every one of them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "pexora/fmt/forms/float/dragon4.hpp"
#include "pexora/fmt/forms/float/grisu3.hpp"
#include "pexora/fmt/forms/float/shortest_digits.hpp"
#include "tests/float/float_test_support.hpp"

namespace pexora::testing {
namespace {

using detail::DigitString;

// The text 0.d1...dn e k, which strtod reads.
std::string text_of(const DigitString& d) {
    return "0." + std::string(d.view()) + "e" + std::to_string(d.exponent);
}

DigitString one_lower(DigitString d) {
    --d.digits[d.length - 1];  // the upper candidate of a tie never ends in 0
    return d;
}

// Searches values 2^e * (1 + m / 2^j) over a spread of binades and short odd m, keeping at
// most `per_binade` ties from each binade, until `wanted` are found.
std::vector<double> find_ties(std::size_t wanted, int per_binade) {
    std::vector<double> ties;
    for (int e = -60; e <= 60 && ties.size() < wanted; ++e) {
        int found = 0;
        for (int j = 1; j <= 52 && found < per_binade; ++j) {
            for (double m = 1; m < 64 && found < per_binade; m += 2) {
                const double v = std::ldexp(1 + std::ldexp(m, -j), e);
                const auto decoded = detail::decode(v);
                if (!is_exact_tie(decoded, detail::dragon4_shortest(decoded))) continue;
                ties.push_back(v);
                ++found;
            }
        }
    }
    return ties;
}

TEST(ExactTies, OnePlusTwoToTheMinusSeventeen) {
    const double v = 1 + 0x1p-17;  // 1.00000762939453125 exactly
    const auto decoded = detail::decode(v);
    const DigitString d = detail::shortest_digits(decoded);
    EXPECT_EQ(std::string(d.view()), "10000076293945313");
    EXPECT_EQ(d.exponent, 1);
    EXPECT_TRUE(is_exact_tie(decoded, d));
    DigitString fast;
    EXPECT_FALSE(detail::grisu3_shortest(decoded, fast));
    EXPECT_EQ(render_form<Display>(v), "1.0000076293945313");
    EXPECT_EQ(render_form<Debug>(v), "1.0000076293945313");
}

TEST(ExactTies, LargerCandidateWinsAndFastMethodDeclines) {
    const std::vector<double> ties = find_ties(48, 4);
    ASSERT_GE(ties.size(), 36u);
    for (double v : ties) {
        const auto decoded = detail::decode(v);
        const DigitString upper = detail::shortest_digits(decoded);
        const DigitString lower = one_lower(upper);
        SCOPED_TRACE(render_form<Debug>(v) + ", candidates " + text_of(lower) + " and " + text_of(upper));
        EXPECT_TRUE(is_exact_tie(decoded, upper));
        // Both candidates read back to the value, so the choice is the tie rule's alone.
        EXPECT_EQ(read_back(text_of(upper).c_str()), v);
        EXPECT_EQ(read_back(text_of(lower).c_str()), v);
        DigitString fast;
        EXPECT_FALSE(detail::grisu3_shortest(decoded, fast));
        EXPECT_EQ(detail::dragon4_shortest(decoded), upper);
    }
}

}  // namespace
}  // namespace pexora::testing
