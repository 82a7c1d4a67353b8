#pragma once

#include <juce_core/juce_core.h>

// The linear ramp of juce::LinearSmoothedValue<double> as a plain value, so
// that the level readings can be copied into atomics and advanced on a copy.
// Same arithmetic: a ramp of stepsToTarget steps, a constant step per sample,
// and skip() ending exactly on the target.
struct LevelRamp
{
    double current = 0.0;
    double target = 0.0;
    double step = 0.0;
    int countdown = 0;
    int stepsToTarget = 0;

    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTarget (target);
    }

    void setCurrentAndTarget (double value) noexcept
    {
        current = value;
        target = value;
        countdown = 0;
    }

    // Setting the target it already has does not restart the ramp.
    void setTarget (double value) noexcept
    {
        if (juce::approximatelyEqual (value, target))
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTarget (value);
            return;
        }

        target = value;
        countdown = stepsToTarget;
        step = (target - current) / (double) countdown;
    }

    void skip (int numSamples) noexcept
    {
        if (numSamples >= countdown)
        {
            setCurrentAndTarget (target);
            return;
        }

        current += step * (double) numSamples;
        countdown -= numSamples;
    }

    bool isSmoothing() const noexcept { return countdown > 0; }
};
