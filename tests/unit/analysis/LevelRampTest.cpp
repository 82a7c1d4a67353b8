#include "engine/analysis/LevelRamp.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <random>

namespace
{
// The meters copy JUCE's linear smoothing into plain values; any difference in
// the arithmetic would show as a reading that falls at the wrong rate or ends
// off its target. Random sequences of operations are run on both.
TEST (LevelRamp, FollowsJuceLinearSmoothedValueExactly)
{
    std::mt19937 random (1234);
    std::uniform_int_distribution<int> operation (0, 5);
    std::uniform_int_distribution<int> steps (0, 20000);
    std::uniform_real_distribution<double> level (-100.0, 0.0);

    for (int run = 0; run < 50; ++run)
    {
        juce::LinearSmoothedValue<double> reference;
        LevelRamp ramp;
        double lastTarget = 0.0;

        for (int i = 0; i < 400; ++i)
        {
            switch (operation (random))
            {
                case 0:
                {
                    const auto n = steps (random) % 5 == 0 ? 0 : steps (random);
                    reference.reset (n);
                    ramp.reset (n);
                    break;
                }
                case 1:
                {
                    const auto v = level (random);
                    reference.setCurrentAndTargetValue (v);
                    ramp.setCurrentAndTarget (v);
                    lastTarget = v;
                    break;
                }
                case 2:
                {
                    const auto v = level (random);
                    reference.setTargetValue (v);
                    ramp.setTarget (v);
                    lastTarget = v;
                    break;
                }
                case 3: // the same target again must not restart the ramp
                    reference.setTargetValue (lastTarget);
                    ramp.setTarget (lastTarget);
                    break;
                default:
                {
                    const auto n = steps (random) / 4;
                    reference.skip (n);
                    ramp.skip (n);
                    break;
                }
            }

            ASSERT_EQ (ramp.current, reference.getCurrentValue()) << "run " << run << " operation " << i;
            ASSERT_EQ (ramp.target, reference.getTargetValue()) << "run " << run << " operation " << i;
            ASSERT_EQ (ramp.isSmoothing(), reference.isSmoothing()) << "run " << run << " operation " << i;
        }
    }
}
} // namespace
