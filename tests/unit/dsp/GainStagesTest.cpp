#include <gtest/gtest.h>

#include "engine/dsp/DryWetStage.h"
#include "engine/dsp/GainRamp.h"
#include "tests/unit/dsp/DspTestSupport.h"

using namespace dsptest;

namespace
{
    juce::AudioBuffer<double> ones (int channels, int length)
    {
        juce::AudioBuffer<double> buffer (channels, length);

        for (int ch = 0; ch < channels; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), 1.0, length);

        return buffer;
    }
}

TEST (GainRamp, RampsFromThePreviousTargetAndContinues)
{
    GainRamp ramp;
    ramp.reset (1.0);
    ramp.setTarget (2.0);

    auto buffer = ones (3, 4);
    ramp.process (buffer);

    for (int ch = 0; ch < 3; ++ch)
        for (int j = 0; j < 4; ++j)
            EXPECT_DOUBLE_EQ (buffer.getSample (ch, j), 1.0 + 0.25 * j) << ch;

    buffer = ones (1, 4);
    ramp.process (buffer);

    for (int j = 0; j < 4; ++j)
        EXPECT_EQ (buffer.getSample (0, j), 2.0);
}

TEST (GainRamp, BaseFactorScalesBothEnds)
{
    GainRamp ramp;
    ramp.reset (2.0);
    ramp.baseFactor = 0.5;
    ramp.setTarget (4.0);

    auto buffer = ones (1, 2);
    ramp.process (buffer);
    EXPECT_EQ (buffer.getSample (0, 0), 1.0);
    EXPECT_EQ (buffer.getSample (0, 1), 1.5);
}

TEST (GainRamp, SilentBuffersAreSkipped)
{
    GainRamp ramp;
    ramp.reset (1.0);
    ramp.setTarget (3.0);

    juce::AudioBuffer<double> silent (2, 8);
    silent.clear();
    ramp.process (silent);
    EXPECT_TRUE (silent.hasBeenCleared());
    EXPECT_EQ (ramp.getPrevious(), 1.0);

    auto buffer = ones (1, 2);
    ramp.process (buffer);
    EXPECT_EQ (buffer.getSample (0, 0), 1.0);
    EXPECT_EQ (buffer.getSample (0, 1), 2.0);
}

TEST (GainRamp, NewRampIsSilentUntilReset)
{
    GainRamp ramp;
    auto buffer = ones (1, 4);
    ramp.process (buffer);
    EXPECT_EQ (buffer.getMagnitude (0, 4), 0.0);
}

namespace
{
    struct MixCase
    {
        double proportion;
        double dryWeight, wetWeight;
    };

    class DryWetMix : public ::testing::TestWithParam<MixCase> {};

    constexpr double rate = 48000.0;
}

TEST_P (DryWetMix, MixesLinearlyAfterTheGlide)
{
    const auto& c = GetParam();
    DryWetStage stage;
    stage.prepare (makeSpec (rate, 2, 256));
    stage.setWetMixProportion (c.proportion);

    const auto wet = noise (2, 256, 0.5, 1);
    const auto dryIn = noise (2, 256, 0.5, 2);

    for (int block = 0; block < 20; ++block) // 0.1 s: the mixer's 50 ms glide is over
    {
        auto dry = dryIn;
        stage.process (dry, wet);
    }

    auto dry = dryIn;
    stage.process (dry, wet);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 256; ++i)
            ASSERT_NEAR (dry.getSample (ch, i), c.dryWeight * dryIn.getSample (ch, i) + c.wetWeight * wet.getSample (ch, i), 1.0e-12);
}

INSTANTIATE_TEST_SUITE_P (Proportions, DryWetMix,
                          ::testing::Values (MixCase { 0.0, 1.0, 0.0 }, MixCase { 0.25, 0.75, 0.25 }, MixCase { 1.0, 0.0, 1.0 },
                                             MixCase { 1.5, 0.0, 1.0 }, MixCase { -0.1, 1.0, 0.0 }));

TEST (DryWetStage, BuffersLongerThanTheBlockSizeAreMixedWhole)
{
    DryWetStage stage;
    stage.setWetMixProportion (0.5);
    stage.prepare (makeSpec (rate, 2, 128));

    const auto wet = noise (2, 1000, 0.5, 3);
    const auto dryIn = noise (2, 1000, 0.5, 4);
    auto dry = dryIn;
    stage.process (dry, wet);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR (dry.getSample (ch, i), 0.5 * (dryIn.getSample (ch, i) + wet.getSample (ch, i)), 1.0e-12) << i;
}
