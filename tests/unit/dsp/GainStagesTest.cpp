/*
 * Checks two gain stages sample by sample. GainRamp multiplies a buffer by a straight line from
 * the last target to the new one, so it is fed ones and its output is the gain itself. DryWetStage
 * blends two signals with weights that glide after a change; it is compared with the plain formula
 * and then, bit for bit, with JUCE's DryWetMixer run beside it. Both keep state between blocks, so
 * the order of blocks matters.
 */
#include <gtest/gtest.h>

#include "engine/dsp/DryWetStage.h"
#include "engine/dsp/GainRamp.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <bit>
#include <cstdint>
#include <limits>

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

// The line is divided by the block length and stops one step short of the target: 1.0, 1.25, 1.5,
// 1.75. The next block starts at 2.0 and stays there, even though it has fewer channels.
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
    // Set after reset, yet the start is scaled too: the line runs from 2 x 0.5 = 1 to 4 x 0.5 = 2,
    // so the two samples get 1.0 and 1.5.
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
    // getWritePointer drops JUCE's cleared flag, so a flag still set shows that the samples were
    // left alone. The ramp keeps its start at 1.0 and makes the move to 3.0 in the next audible
    // block.
    EXPECT_TRUE (silent.hasBeenCleared());
    EXPECT_EQ (ramp.getPrevious(), 1.0);

    auto buffer = ones (1, 2);
    ramp.process (buffer);
    EXPECT_EQ (buffer.getSample (0, 0), 1.0);
    EXPECT_EQ (buffer.getSample (0, 1), 2.0);
}

// Both ends of a new ramp are 0, so a ramp that was never given a gain mutes its input.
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
        // process writes the mix into dry, so each block needs a fresh copy of the input.
        auto dry = dryIn;
        stage.process (dry, wet);
    }

    auto dry = dryIn;
    stage.process (dry, wet);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 256; ++i)
            ASSERT_NEAR (dry.getSample (ch, i), c.dryWeight * dryIn.getSample (ch, i) + c.wetWeight * wet.getSample (ch, i), 1.0e-12);
}

// Proportions outside 0 to 1 are held at the nearer end: 1.5 gives wet only and -0.1 gives dry
// only.
INSTANTIATE_TEST_SUITE_P (Proportions, DryWetMix,
                          ::testing::Values (MixCase { 0.0, 1.0, 0.0 }, MixCase { 0.25, 0.75, 0.25 }, MixCase { 1.0, 0.0, 1.0 },
                                             MixCase { 1.5, 0.0, 1.0 }, MixCase { -0.1, 1.0, 0.0 }));

TEST (DryWetStage, BuffersLongerThanTheBlockSizeAreMixedWhole)
{
    DryWetStage stage;
    // Set before prepare, the proportion must hold from the first sample, with no glide. The 1000
    // samples are nearly eight times the prepared 128 and go through in one call.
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

// The stage must give the bits of JUCE's DryWetMixer with the linear rule, driven the old way: dry
// pushed, a copy of the wet mixed, the result into the dry buffer. Blocks of every length up to the
// prepared size, mix changes in and after the glide, out written over dry, over wet, or one buffer
// as all three (the chain's "Mix" switched out), and values that test the rounding (subnormals,
// infinities, a NaN).
TEST (DryWetStage, GivesTheBitsOfJucesMixer)
{
    struct Step
    {
        int length;
        double proportion; // < 0: left as it is
    };

    enum class Out { overDry, overWet, oneBuffer };

    // At 48 kHz the 50 ms glide lasts 2400 samples, far longer than one block, so its state has to
    // carry over between blocks. The change to 0.9 comes 264 samples after the one to 0.3, in the
    // middle of that glide.
    const Step steps[] { { 256, 0.3 }, { 1, -1 }, { 7, -1 }, { 256, 0.9 }, { 100, -1 }, { 256, -1 }, { 33, 0.0 },
                         { 256, -1 }, { 256, 1.0 }, { 5, 0.5 }, { 256, -1 }, { 256, -1 }, { 256, -1 }, { 256, -1 },
                         { 256, -1 }, { 256, -1 }, { 256, -1 }, { 256, -1 }, { 256, 0.25 }, { 2, 0.75 } };

    for (const int channels : { 1, 2 })
    {
        for (const auto out : { Out::overDry, Out::overWet, Out::oneBuffer })
        {
            juce::dsp::DryWetMixer<double> mixer;
            mixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
            mixer.setWetLatency (0.0);
            mixer.prepare (makeSpec (rate, channels, 256));
            mixer.reset();

            DryWetStage stage;
            stage.prepare (makeSpec (rate, channels, 256));

            juce::int64 seed = 10;

            for (const auto& step : steps)
            {
                if (step.proportion >= 0.0)
                {
                    mixer.setWetMixProportion (step.proportion);
                    stage.setWetMixProportion (step.proportion);
                }

                auto dry = noise (channels, step.length, 0.8, seed++);
                auto wet = out == Out::oneBuffer ? dry : noise (channels, step.length, 0.8, seed++);

                // The special values sit at separate indices, 0 for the subnormals, 3 for the NaN
                // and 6 for the infinity, so that even in mono no two kinds meet in one sample.
                if (step.length == 7)
                {
                    dry.setSample (0, 0, 1.0e-310);
                    wet.setSample (0, 0, -4.0e-320);
                    dry.setSample (channels - 1, step.length - 1, std::numeric_limits<double>::infinity());
                    wet.setSample (0, step.length / 2, std::numeric_limits<double>::quiet_NaN());

                    // The stage gets a single buffer here, so the reference must see equal signals
                    // too; this drops the values put into wet alone.
                    if (out == Out::oneBuffer)
                        wet = dry;
                }

                // Copied before the stage runs, since it overwrites dry or wet. The JUCE mixer
                // needs its dry samples pushed first, then mixes inside the wet block, and the
                // result is copied back into expected.
                auto expected = dry;
                auto wetCopy = wet;
                auto expectedBlock = juce::dsp::AudioBlock<double> (expected);
                auto wetBlock = juce::dsp::AudioBlock<double> (wetCopy);
                mixer.pushDrySamples (expectedBlock);
                mixer.mixWetSamples (wetBlock);
                expectedBlock.copyFrom (wetBlock);

                if (out == Out::overWet)
                    stage.process (dry, wet, wet);
                else if (out == Out::overDry)
                    stage.process (dry, wet);
                else
                    stage.process (dry, dry, dry);

                const auto& result = out == Out::overWet ? wet : dry;

                for (int ch = 0; ch < channels; ++ch)
                    for (int i = 0; i < step.length; ++i)
                    {
                        const auto e = expected.getSample (ch, i), o = result.getSample (ch, i);

                        // NaNs may differ in their bits, so only being NaN is required. Elsewhere,
                        // comparing bits also tells 0.0 from -0.0, which == treats as equal.
                        if (std::isnan (e))
                            ASSERT_TRUE (std::isnan (o)) << ch << " " << i;
                        else
                            ASSERT_EQ (std::bit_cast<std::uint64_t> (o), std::bit_cast<std::uint64_t> (e))
                                << "channels " << channels << " block of " << step.length << " ch " << ch << " i " << i;
                    }
            }
        }
    }
}
