/*
 * Checks the range, the steps and the repeatability of randomSpread (x), which scales an integer
 * draw from 0 to 9999 to at most x percent. Normally each thread draws from its own generator; a
 * ScopedRandomSpreadSource replaces that with zeros, the maximum or a seeded sequence until it
 * leaves its scope.
 */
#include <gtest/gtest.h>

#include "engine/dsp/RandomSpread.h"

#include <cmath>
#include <thread>
#include <vector>

namespace
{
    std::vector<double> draws (int count, double x)
    {
        std::vector<double> values;

        for (int i = 0; i < count; ++i)
            values.push_back (randomSpread (x));

        return values;
    }
}

TEST (RandomSpread, ThreadGeneratorStaysWithinTheSpreadInSteps)
{
    constexpr double x = 5.18;
    const auto values = draws (20000, x);
    double lowest = 1.0, highest = 0.0;

    for (auto v : values)
    {
        lowest = std::min (lowest, v);
        highest = std::max (highest, v);
        // Undoes the scaling: a draw of 5000 gives 0.0259 for x = 5.18, and this line turns it
        // back into 5000.
        const auto r = v * 10000.0 * 100.0 / x; // the generator's integer draw
        ASSERT_NEAR (r, std::round (r), 1.0e-6);
    }

    EXPECT_GE (lowest, 0.0);
    EXPECT_LT (highest, x / 100.0);
    EXPECT_LT (lowest, 0.001 * x / 100.0 + 1.0e-12);   // 20000 draws of 10000 values reach both ends
    EXPECT_GT (highest, 0.999 * x / 100.0);
}

TEST (RandomSpread, OverridesMakeDrawsZeroMaximalOrSeeded)
{
    for (double x : { 0.0, 0.35, 5.18, 30.0 })
    {
        {
            ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::zero);
            EXPECT_EQ (randomSpread (x), 0.0);
        }
        {
            ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::maximal);
            EXPECT_DOUBLE_EQ (randomSpread (x), 9999.0 / 10000.0 / 100.0 * x);
        }
    }

    std::vector<double> first, again, expected;
    juce::Random reference (42);

    // Scales in the same order as the expected result, because the vectors are compared with ==
    // and another order could round differently.
    for (int i = 0; i < 100; ++i)
        expected.push_back (reference.nextInt (10000) / 10000.0 / 100.0 * 8.0);

    {
        ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::seeded, 42);
        first = draws (100, 8.0);
    }
    {
        ScopedRandomSpreadSource source (ScopedRandomSpreadSource::Kind::seeded, 42);
        // The override is set on this thread but must also reach another one. The join comes
        // before again is read.
        std::thread other ([&] { again = draws (100, 8.0); });
        other.join();
    }

    EXPECT_EQ (first, expected);
    EXPECT_EQ (again, expected); // every thread starts the seeded sequence afresh
}

TEST (RandomSpread, NestedOverridesRestoreTheOuterOne)
{
    ScopedRandomSpreadSource outer (ScopedRandomSpreadSource::Kind::maximal);
    {
        ScopedRandomSpreadSource inner (ScopedRandomSpreadSource::Kind::zero);
        EXPECT_EQ (randomSpread (1.0), 0.0);
    }
    // 9999 / 10000 / 100 = 0.009999, the maximum again once the inner override is gone.
    EXPECT_DOUBLE_EQ (randomSpread (1.0), 0.009999);
}
