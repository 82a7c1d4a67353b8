/*
 * Checks that a registry starts at 44100 Hz, takes a positive rate even when it is repeated, and
 * lets zero, negative and NaN rates leave the stored value as it was.
 */
#include <gtest/gtest.h>

#include "engine/dsp/SampleRateRegistry.h"

#include <limits>

TEST (SampleRateRegistry, KeepsTheLastPositiveRate)
{
    SampleRateRegistry registry;
    EXPECT_EQ (registry.getSampleRate(), 44100.0);

    for (double invalid : { 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN() })
    {
        registry.setSampleRate (invalid);
        EXPECT_EQ (registry.getSampleRate(), 44100.0);
    }

    registry.setSampleRate (96000.0);
    registry.setSampleRate (96000.0);
    EXPECT_EQ (registry.getSampleRate(), 96000.0);

    registry.setSampleRate (0.0);
    EXPECT_EQ (registry.getSampleRate(), 96000.0);
}
