/*
 * Checks compareNatural, which orders text without regard to case and digit runs by their value,
 * first on pairs in both directions and then by sorting a list of very long numbers.
 */
#include "presets/tree/NaturalCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
struct CompareCase
{
    const char* a;
    const char* b;
    // Exactly -1, 0 or 1, because the swapped call is compared with the negated value.
    int expected;
};

// googletest finds this by argument lookup and prints both strings when a case fails.
void PrintTo (const CompareCase& c, std::ostream* os) { *os << '"' << c.a << "\" vs \"" << c.b << '"'; }

class NaturalCompareCases : public ::testing::TestWithParam<CompareCase> {};
}

TEST_P (NaturalCompareCases, OrdersAsPeopleReadAndIsAntisymmetric)
{
    const auto& c = GetParam();
    EXPECT_EQ (compareNatural (c.a, c.b), c.expected);
    EXPECT_EQ (compareNatural (c.b, c.a), -c.expected);
}

// The tests are named by index because googletest names may not contain blanks such as the one in
// take 2.
INSTANTIATE_TEST_SUITE_P (
    Cases, NaturalCompareCases,
    ::testing::Values (
        CompareCase { "take 2", "Take 9", -1 },
        CompareCase { "Take 9", "Take 10", -1 },
        CompareCase { "a01", "a1", 0 },
        CompareCase { "007", "7", 0 },
        CompareCase { "abc", "abcd", -1 },
        CompareCase { "", "", 0 },
        CompareCase { "", "a", -1 },
        CompareCase { "ABC", "abc", 0 },
        CompareCase { "a2b", "a10a", -1 },
        CompareCase { "x0", "x00", 0 },
        // Runs past 18 digits would overflow a 64-bit number.
        CompareCase { "n99999999999999999999", "n100000000000000000000", -1 },
        CompareCase { "n12345678901234567890123", "n12345678901234567890124", -1 },
        CompareCase { "n000012345678901234567890123", "n12345678901234567890123", 0 },
        CompareCase { "n9223372036854775808", "n9223372036854775807", 1 }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST (NaturalCompare, SortingLongDigitRunsGivesOneTotalOrder)
{
    // Cut to 64 bits, t18446744073709551616 would count as 0 and tie with t0, and the number after
    // it would count as 1 and land before t9.
    std::vector<juce::String> names { "t18446744073709551616", "t9", "t18446744073709551615", "t100000000000000000000000",
                                      "t0", "t18446744073709551617", "t99999999999999999999" };
    std::sort (names.begin(), names.end(), [] (auto& a, auto& b) { return compareNatural (a, b) < 0; });

    const std::vector<juce::String> expected { "t0", "t9", "t18446744073709551615", "t18446744073709551616",
                                               "t18446744073709551617", "t99999999999999999999", "t100000000000000000000000" };
    EXPECT_EQ (names, expected);
}
