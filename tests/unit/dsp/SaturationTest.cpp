/*
 * Checks the saturation code from the bottom up: the shaper functions, one element with its level
 * ramp and DC blocker, pairs of elements, then the stages built from them. Stage tests predict a
 * small-signal gain by multiplying elementGain factors and decibel offsets, and compare it with
 * what smallSignalGain measures on a tiny sine. The DC blockers take their rate from a
 * SampleRateRegistry, so a test that needs another rate than the registry's initial 44100 Hz sets
 * it there before the cutoff. Levels glide to their targets, so settled behaviour is read after
 * enough samples have run.
 */
#include <gtest/gtest.h>

#include "engine/dsp/DriveDifferenceStage.h"
#include "engine/dsp/HammerStage.h"
#include "engine/dsp/ParallelSaturationStage.h"
#include "engine/dsp/R_317.h"
#include "engine/dsp/ShaperPairs.h"
#include "engine/dsp/VoicingStage.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <type_traits>

using namespace dsptest;

// Checked at compile time, so losing this base class stops the build instead of failing a test.
static_assert (std::is_base_of_v<stk::DSPClient, OnePoleLP>);

namespace
{
    // Small-signal slopes of the two shapers at rest, from their definitions:
    // cubic: three rounds of 1.5 b near 0, times 10^-0.2; nested sine: chain rule through its
    // three sines at u = 0, times 10^0.2.
    constexpr double cubicSlope = 3.375 * 0.63095737;
    // The first factor is 0.9950 * 0.9960 * 0.9801 * 0.6032: cos (0.1), then 1 + 4c^3 with c =
    // -0.0998, the cosine of the third sine's argument, and 1 + 2d with d = -0.1984. The eighth
    // power inside the second sine has no slope at 0, so it adds no factor.
    constexpr double nestedSineSlope = 0.5858962 * 1.5848932;

    // Small-signal gain at f of an element at level L, its DC blocker at fc (sine shaper only).
    Complex elementGain (int mode, double L, double f, double rate, double blockerCutoff)
    {
        // The level mixes dry and shaped signal, so the gain is a weighted sum. At L = 0.19 the
        // cubic gives 0.81 + 0.19 * 2.1295 = 1.2146, at any frequency because it has no blocker.
        if (mode == R_317::cubicSoftClip)
            return 1.0 - L + L * cubicSlope;

        // The blocker is the input minus a one-pole low-pass. At f = 0, z1 is 1 and the low-pass
        // gain is (1 - a) / (1 - a) = 1, so nothing is left; far above the cutoff the result
        // approaches 1.
        const auto a = std::exp (-2.0 * pi * blockerCutoff / rate);
        const auto z1 = std::polar (1.0, -2.0 * pi * f / rate);
        const auto blocked = 1.0 - (1.0 - a) / (1.0 - a * z1);
        return 1.0 - L + L * nestedSineSlope * blocked;
    }

    /** A cubic element followed by a sine element, both with 25 Hz DC blockers. */
    Complex pairGain (double cubicLevel, double sineLevel, double f, double rate)
    {
        // The elements run in series and act linearly at this signal size, so their gains
        // multiply.
        return elementGain (R_317::cubicSoftClip, cubicLevel, f, rate, 25.0) * elementGain (R_317::nestedSine, sineLevel, f, rate, 25.0);
    }

    /** The measured gain at f of a stage for a sine small enough that the shapers act as their
        slopes (within about 1e-5: the sine shaper's single precision limits how small it may be). */
    Complex smallSignalGain (const std::function<void (juce::AudioBuffer<double>&)>& process, double rate, double f,
                             int channels = 2)
    {
        constexpr double amplitude = 1.0e-3;
        // One second of audio, 20 times the 50 ms level glide, so the first pass leaves the ramps
        // at rest. The test frequency must be a whole number of hertz for its periods to fit.
        const auto length = (int) rate; // whole periods of f
        juce::AudioBuffer<double> buffer (channels, length);

        for (int pass = 0; pass < 2; ++pass) // the first pass lets levels and blockers settle
        {
            // Processing overwrites the buffer, so each pass writes the sine again. As whole
            // periods fit, the second pass carries on in phase from the first.
            for (int ch = 0; ch < channels; ++ch)
                for (int i = 0; i < length; ++i)
                    buffer.setSample (ch, i, amplitude * std::sin (2.0 * pi * f * i / rate));

            for (int start = 0; start < length; start += 512)
            {
                // This buffer refers to the samples of the large one, so the results land there
                // without a copy. The last block is shorter: 44100 samples make 86 blocks of 512
                // and one of 68.
                juce::AudioBuffer<double> block (buffer.getArrayOfWritePointers(), channels, start, std::min (512, length - start));
                process (block);
            }
        }

        const auto y = responseAt (buffer.getReadPointer (0), length, f, rate);
        // Over whole periods, a sine of amplitude A and N samples has the transform -jAN/2.
        // Dividing by that leaves the complex gain, phase included; it is taken from channel 0
        // alone.
        return y / Complex (0.0, -amplitude * length / 2.0);
    }

    struct SoftClipCase
    {
        float u, expected;
    };

    class SoftClip : public ::testing::TestWithParam<SoftClipCase> {};
}

// The expected values follow from rounds of 1.5 b - 0.5 b^3. For 0.5 they give 0.6875, 0.8688 and
// 0.9753, and times 0.63096 that is 0.6154.
TEST_P (SoftClip, ThreeRoundsThenMinusFourDecibels)
{
    EXPECT_NEAR (R_317::softClip (GetParam().u), GetParam().expected, 2.0e-7) << GetParam().u;
}

// Inputs 1 and 2 share a result because the input is limited to 1 first, and 1 stays 1 through
// each round. Without the limit, 2 would become 3 - 4 = -1 in the first round and change sign.
INSTANTIATE_TEST_SUITE_P (Values, SoftClip,
                          ::testing::Values (SoftClipCase { 1.0f, 0.63095737f }, SoftClipCase { 2.0f, 0.63095737f },
                                             SoftClipCase { -1.0f, -0.63095737f }, SoftClipCase { 0.0f, 0.0f },
                                             SoftClipCase { 0.5f, 0.61537248f }, SoftClipCase { 0.25f, 0.45193234f },
                                             SoftClipCase { 0.1f, 0.20717834f }));

// Silence gives -0.259, not 0: the shaper has an offset of its own, which is why the element
// follows it with a DC blocker. The factor 10^0.2 is not part of these values.
TEST (NestedSineShaper, ValuesBeforeItsDcBlocker)
{
    EXPECT_NEAR (R_317::nestedSineCore (0.0f), -0.25904271f, 1.0e-7);
    EXPECT_NEAR (R_317::nestedSineCore (0.5f), 0.27123481f, 1.0e-6);
    EXPECT_NEAR (R_317::nestedSineCore (-0.5f), -0.34918699f, 1.0e-6);
    EXPECT_NEAR (R_317::nestedSineCore (1.0f), 1.73052609f, 1.0e-6);
}

namespace
{
    // The element keeps using the registry it was created with, so the registry is declared first
    // and is destroyed last. Each test gets a fresh fixture.
    struct ElementFixture : public ::testing::Test
    {
        SampleRateRegistry registry;
        std::unique_ptr<R_317> element = createR317 (&registry);

        // The registry rate has to be in place before setCutoff, which computes the blocker
        // coefficient from it. The level set here is a target; the ramp towards it advances as
        // samples are processed.
        void prepare (double rate, int mode, float level)
        {
            registry.setSampleRate (rate);
            element->prepare (makeSpec (rate));
            element->setMode (mode);
            element->setCutoff (25.0f);
            element->setLevelTarget (level);
        }

        // Drops the output: the point is to move the ramp and blocker of this one channel forward.
        // Other channels stay where they were.
        void run (double x, int samples, int channel = 0)
        {
            for (int i = 0; i < samples; ++i)
            {
                auto y = x;
                element->processSample (y, channel);
            }
        }

        // processSample works in place on the by-value copy, which is then returned. The call also
        // advances the channel's state by one sample.
        double once (double x, int channel = 0)
        {
            element->processSample (x, channel);
            return x;
        }
    };

    using Element = ElementFixture;
}

TEST_F (Element, LevelTargetsAreLimited)
{
    for (auto [given, level] : { std::pair { 0.00005f, 0.0f }, { 0.0001f, 0.0f }, { -1.0f, 0.0f }, { 0.3f, 0.3f }, { 1.0f, 1.0f }, { 3.0f, 1.0f } })
    {
        element->setLevelTarget (given);
        EXPECT_EQ (element->getLevel(), level) << given;
    }
}

TEST_F (Element, PassesThroughUntilItsFirstLevel)
{
    // Calls the element directly, since the fixture's prepare would also set a level and end the
    // pass-through state.
    element->prepare (makeSpec (44100.0));
    element->setMode (R_317::nestedSine);
    EXPECT_EQ (once (0.7), 0.7);

    element->setLevelTarget (1.0f);
    // 2205 samples are 50 ms at 44100 Hz, the full length of the glide.
    run (0.0, 2205);
    EXPECT_NE (once (0.7), 0.7);
}

TEST_F (Element, LevelsGlideOver50Milliseconds)
{
    prepare (48000.0, R_317::cubicSoftClip, 1.0f);
    // 1200 samples are 25 ms at 48000 Hz, half of the 2400-sample glide, so the level has gone
    // half of the way from 0 to 1. The second run ends the glide, and the level must then be
    // exactly 1.
    run (0.0, 1200);
    EXPECT_NEAR (element->getLevelInUse (0), 0.5, 1.0e-12);
    EXPECT_EQ (element->getLevelInUse (1), 0.0); // each channel has its own ramp

    run (0.0, 1200);
    EXPECT_EQ (element->getLevelInUse (0), 1.0);
}

TEST_F (Element, CubicAtFullLevelIsTheSoftClip)
{
    prepare (44100.0, R_317::cubicSoftClip, 1.0f);
    run (0.0, 2205);

    // With the level settled at 1 there is no dry part left in the mix. The tolerance allows for
    // expected values rounded to five digits.
    EXPECT_NEAR (once (1.0), 0.63096, 1.0e-5);
    EXPECT_NEAR (once (3.0), 0.63096, 1.0e-5);
    EXPECT_NEAR (once (-0.5), -0.61537, 1.0e-5);
}

TEST_F (Element, LevelZeroPassesTheSignal)
{
    // At L = 0 the mix is all dry. The cubic must return the input exactly, while the sine mode
    // may differ by rounding.
    for (int mode : { R_317::cubicSoftClip, R_317::nestedSine })
    {
        prepare (44100.0, mode, 0.0f);

        for (double x : { 0.9, -0.3, 0.01 })
            EXPECT_NEAR (once (x), x, mode == R_317::cubicSoftClip ? 0.0 : 1.0e-15) << mode;
    }
}

TEST_F (Element, OnlyChannelsZeroAndOneAreShaped)
{
    prepare (44100.0, R_317::cubicSoftClip, 1.0f);
    // Both channels need their own run, as a ramp moves on only with its own channel's samples.
    // Channel 2 has no shaping to wait for and must return its input exactly.
    run (0.0, 2205, 0);
    run (0.0, 2205, 1);

    EXPECT_NEAR (once (1.0, 1), 0.63096, 1.0e-5);
    EXPECT_EQ (once (1.0, 2), 1.0);
}

TEST_F (Element, SineShaperBlocksDcButTheCubicDoesNot)
{
    prepare (44100.0, R_317::nestedSine, 1.0f);
    // One second of a constant is far longer than both the glide and the blocker's time constant,
    // 1 / (2 pi * 25), about 6.4 ms. The sine mode's output has died away by then, while the cubic
    // still gives its shaped constant.
    run (0.3, 44100);
    EXPECT_NEAR (once (0.3), 0.0, 1.0e-4);

    prepare (44100.0, R_317::cubicSoftClip, 1.0f);
    run (0.3, 44100);
    EXPECT_NEAR (once (0.3), R_317::softClip (0.3f), 1.0e-7);
}

TEST_F (Element, DcBlockerTakesTheRegistryRate)
{
    // The element runs at four times the base rate, as inside an oversampler; its blocker keeps the base rate.
    registry.setSampleRate (44100.0);
    element->prepare (makeSpec (176400.0));
    element->setCutoff (11.0f);
    // About 0.99843. Taking the 176400 Hz of the spec instead would give about 0.99961, a quarter
    // of the wanted cutoff.
    EXPECT_DOUBLE_EQ (element->getDcBlocker (0).getCoefficient(), std::exp (-2.0 * pi * 11.0 / 44100.0));

    registry.setSampleRate (96000.0);
    // The cutoff is set again after the rate change, so that the coefficient is computed from the
    // new rate.
    element->setCutoff (11.0f);
    EXPECT_DOUBLE_EQ (element->getDcBlocker (1).getCoefficient(), std::exp (-2.0 * pi * 11.0 / 96000.0));
}

namespace
{
    struct DriveCase
    {
        int mode;
        float drive;
        float sineLevel, cubicLevel, gainDb;
    };

    class DriveShaperPairTable : public ::testing::TestWithParam<DriveCase> {};
}

TEST_P (DriveShaperPairTable, LevelsAndGainFollowTheDrive)
{
    const auto& c = GetParam();
    SampleRateRegistry registry;
    DriveShaperPair pair (&registry, c.mode);
    pair.prepare (makeSpec (44100.0), -100.0f);
    pair.setDrive (c.drive);

    EXPECT_NEAR (pair.getSineLevel(), c.sineLevel, 1.0e-6);
    EXPECT_NEAR (pair.getCubicLevel(), c.cubicLevel, 1.0e-6);
    EXPECT_NEAR (pair.getOutputGainDb(), c.gainDb, 1.0e-5);
    // The drive is reported as given, even where the table limits it: 60 uses the values for 0 but
    // still reads back as 60.
    EXPECT_EQ (pair.getDrive(), c.drive);
}

// Between -100 and 0 the settings run in a straight line. In the parallel table, -25 lies three
// quarters of the way up: the cubic level is 0.2 + 0.75 * 0.37 = 0.4775 and the gain is -1.8 -
// 0.75 * 2.4 = -3.6 dB.
INSTANTIATE_TEST_SUITE_P (Cases, DriveShaperPairTable,
                          ::testing::Values (DriveCase { DriveShaperPair::voicingTable, 0.0f, 0.015f, 0.19f, -1.7f },
                                             DriveCase { DriveShaperPair::voicingTable, 60.0f, 0.015f, 0.19f, -1.7f },
                                             DriveCase { DriveShaperPair::voicingTable, -100.0f, 0.0f, 0.01f, -0.1f },
                                             DriveCase { DriveShaperPair::voicingTable, -50.0f, 0.0075f, 0.1f, -0.9f },
                                             DriveCase { DriveShaperPair::parallelTable, 0.0f, 0.045f, 0.57f, -4.2f },
                                             DriveCase { DriveShaperPair::parallelTable, -100.0f, 0.0f, 0.2f, -1.8f },
                                             DriveCase { DriveShaperPair::parallelTable, -25.0f, 0.03375f, 0.4775f, -3.6f }));

TEST (DriveShaperPair, SmallSignalsSeeBothElementsAndTheGain)
{
    constexpr double rate = 48000.0, f = 1000.0;
    SampleRateRegistry registry;
    registry.setSampleRate (rate);
    DriveShaperPair pair (&registry, DriveShaperPair::voicingTable);
    pair.prepare (makeSpec (rate), -100.0f);
    pair.setCutoff (25.0f);
    pair.setDrive (0.0f);

    const auto measured = smallSignalGain ([&] (auto& b) { pair.process (b); }, rate, f);
    const auto expected = elementGain (R_317::cubicSoftClip, 0.19, f, rate, 25.0)
                          * elementGain (R_317::nestedSine, 0.015, f, rate, 25.0) * fromDb (-1.7);
    EXPECT_NEAR (std::abs (measured), std::abs (expected), 2.0e-5);
}

TEST (DriveShaperPair, GainReachesChannelsThatAreNotShaped)
{
    SampleRateRegistry registry;
    DriveShaperPair pair (&registry, DriveShaperPair::parallelTable);
    pair.prepare (makeSpec (44100.0, 3), -100.0f);
    pair.setDrive (0.0f);

    auto buffer = noise (3, 64, 0.5);
    const auto original = buffer;
    pair.process (buffer);

    // Channel 2 skips both shapers, so the gain, about 0.6166, is all that changes it. The factor
    // is computed in single precision and then widened, as an exact match needs the same rounding
    // as the pair's own gain.
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ (buffer.getSample (2, i), original.getSample (2, i) * (double) std::pow (10.0f, -4.2f / 20.0f));
}

TEST (LevelShaperPair, SecondElementTakesTheLevelAboveOne)
{
    SampleRateRegistry registry;
    LevelShaperPair pair (&registry);
    pair.prepare (makeSpec (44100.0));

    // The first element takes L up to 1, the second takes L - 1 held between 0 and 1. So 1.5
    // splits into 1 and 0.5, and 3 fills both.
    for (auto [L, first, second] : { std::tuple { 0.0005f, 0.0005f, 0.0f }, { 1.0f, 1.0f, 0.0f }, { 1.5f, 1.0f, 0.5f }, { 3.0f, 1.0f, 1.0f } })
    {
        pair.setLevel (L);
        EXPECT_EQ (pair.first.getLevel(), first) << L;
        EXPECT_NEAR (pair.second.getLevel(), second, 1.0e-7) << L;
        EXPECT_EQ (pair.first.getMode(), R_317::cubicSoftClip);
        EXPECT_EQ (pair.second.getMode(), R_317::cubicSoftClip);
    }
}

TEST (DriveDifferenceStage, EqualLevelsCancelToTheInput)
{
    SampleRateRegistry registry;
    DriveDifferenceStage stage (&registry);
    stage.prepare (makeSpec (44100.0));
    // With a first level of 0 the hot and cool pairs have equal levels, so their difference is
    // exactly 0 and the output gain is 1. This holds from the first sample, while the ramps still
    // move, because both pairs glide alike.
    stage.setLevels (0.0f, 0.57f, 0.045f);

    auto buffer = noise (2, 4096, 0.9);
    const auto original = buffer;
    stage.process (buffer);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            ASSERT_EQ (buffer.getSample (ch, i), original.getSample (ch, i));
}

TEST (DriveDifferenceStage, HotterLevelsAddTheirExtraSaturation)
{
    constexpr double rate = 44100.0, f = 2000.0;
    constexpr float a = 0.75f, b = 0.57f, c = 0.045f;
    SampleRateRegistry registry;
    DriveDifferenceStage stage (&registry);
    stage.prepare (makeSpec (rate));
    stage.setCutoff (25.0f);
    stage.setLevels (a, b, c);

    // Both hot levels rise by 0.22 * 0.75 = 0.165, to 0.735 for the cubic and 0.21 for the sine,
    // and the output drops by 1.875 dB to offset it.
    EXPECT_NEAR (stage.hotCubic.getLevel(), b + 0.22f * a, 1.0e-7);
    EXPECT_NEAR (stage.hotSine.getLevel(), c + 0.22f * a, 1.0e-7);
    EXPECT_NEAR (stage.getOutputGain(), fromDb (-2.5 * a), 1.0e-12);

    // The stage adds the hot pair minus the cool pair to its input; the 1.0 is that input.
    const auto expected = (pairGain (b + 0.22 * a, c + 0.22 * a, f, rate) - pairGain (b, c, f, rate) + 1.0) * fromDb (-2.5 * a);
    const auto measured = smallSignalGain ([&] (auto& buf) { stage.process (buf); }, rate, f);
    EXPECT_NEAR (std::abs (measured), std::abs (expected), 2.0e-5);
}

TEST (HammerStage, PreparedLevelsAndSmallSignalGain)
{
    constexpr double rate = 96000.0, f = 1000.0;
    SampleRateRegistry registry;
    registry.setSampleRate (rate);
    HammerStage stage (&registry);
    stage.prepare (makeSpec (rate));

    // These values come from prepare alone, with no setter called. The registry rate was set
    // before it, because prepare also sets the 20 Hz blockers.
    EXPECT_EQ (stage.cubicElement.getLevel(), 0.023f);
    EXPECT_EQ (stage.sineElement.getLevel(), 0.023f);
    EXPECT_EQ (stage.sineElement.getMode(), R_317::nestedSine);
    EXPECT_DOUBLE_EQ (stage.sineElement.getDcBlocker (0).getCoefficient(), std::exp (-2.0 * pi * 20.0 / rate));

    const auto expected = elementGain (R_317::cubicSoftClip, 0.023, f, rate, 20.0)
                          * elementGain (R_317::nestedSine, 0.023, f, rate, 20.0) * fromDb (-0.1);
    const auto measured = smallSignalGain ([&] (auto& b) { stage.process (b); }, rate, f);
    EXPECT_NEAR (std::abs (measured), std::abs (expected), 2.0e-5);
}

TEST (VoicingStage, PreparedSettingsAndSmallSignalGain)
{
    constexpr double rate = 44100.0, f = 1000.0;
    SampleRateRegistry registry;
    VoicingStage stage (&registry);
    stage.prepare (makeSpec (rate), -100.0f);
    stage.drivePair.setDrive (-100.0f);

    // 0.0005 is above the lower limit for levels, so the first element of this pair still takes
    // part. The second one is at 0, as is the drive pair's sine element, which leaves them a gain
    // of 1 and no factor in the expected product below.
    EXPECT_EQ (stage.levelPair.getLevel(), 0.0005f);
    EXPECT_EQ (stage.drivePair.getSineLevel(), 0.0f);
    EXPECT_NEAR (stage.drivePair.getCubicLevel(), 0.01f, 1.0e-7);
    EXPECT_NEAR (stage.drivePair.getOutputGainDb(), -0.1f, 1.0e-6);
    EXPECT_DOUBLE_EQ (stage.levelPair.first.getDcBlocker (0).getCoefficient(), std::exp (-2.0 * pi * 25.0 / rate));

    // The -18 dB and +18 dB pads cancel; what is left are the elements and the pair's gain.
    const auto expected = elementGain (R_317::cubicSoftClip, 0.01, f, rate, 25.0) * fromDb (-0.1)
                          * elementGain (R_317::cubicSoftClip, 0.0005, f, rate, 25.0);
    const auto measured = smallSignalGain ([&] (auto& b) { stage.process (b); }, rate, f);
    EXPECT_NEAR (std::abs (measured), std::abs (expected), 2.0e-5);
}

TEST (ParallelSaturationStage, ParallelPathLies65DecibelsBelow)
{
    constexpr double rate = 48000.0, f = 1000.0;
    SampleRateRegistry registry;
    registry.setSampleRate (rate);
    ParallelSaturationStage stage (&registry);
    stage.prepare (makeSpec (rate), -100.0f);
    stage.drivePair.setDrive (0.0f);
    // Reads the drive pair's levels, so it must come after setDrive; a later drive change would
    // need this call again.
    stage.differenceStage.setLevels (0.5f, stage.drivePair.getCubicLevel(), stage.drivePair.getSineLevel());

    const auto drive = pairGain (0.57, 0.045, f, rate) * (double) std::pow (10.0f, -4.2f / 20.0f);
    // The first level 0.5 adds 0.22 * 0.5 = 0.11 to both hot levels and lowers the output by 2.5 *
    // 0.5 = 1.25 dB.
    const auto difference = (pairGain (0.57 + 0.11, 0.045 + 0.11, f, rate) - pairGain (0.57, 0.045, f, rate) + 1.0) * fromDb (-1.25);
    const auto expected = 1.0 + drive * difference * std::pow (10.0, -3.25);

    const auto measured = smallSignalGain ([&] (auto& b) { stage.process (b); }, rate, f);
    // The parallel path adds only about 5.5e-4 to the direct signal. Taking off the 1 and allowing
    // 1e-7 tests that small part rather than the direct signal.
    EXPECT_NEAR (std::abs (measured) - 1.0, std::abs (expected) - 1.0, 1.0e-7);
}

// Whatever the pieces it works in (the prepared block size caps them), and whatever the blocks it
// is given, the stage gives the same bits.
TEST (ParallelSaturationStage, LongBuffersMatchBlockwiseProcessing)
{
    SampleRateRegistry registry;
    ParallelSaturationStage whole (&registry), pieces (&registry);

    for (auto* stage : { &whole, &pieces })
    {
        // One stage is prepared for blocks of 512 and then gets 2048 samples in one call; the
        // other is prepared for single samples and gets 512 at a time. Both thus receive more than
        // they were prepared for.
        stage->prepare (makeSpec (44100.0, 2, stage == &whole ? 512 : 1), -100.0f);
        stage->drivePair.setDrive (0.0f);
        stage->differenceStage.setLevels (1.0f, 0.57f, 0.045f);
    }

    auto a = noise (2, 2048, 3.0);
    auto b = a;
    whole.process (a);

    for (int start = 0; start < 2048; start += 512)
    {
        // Refers to the samples of b, so the results are written there for the comparison.
        juce::AudioBuffer<double> block (b.getArrayOfWritePointers(), 2, start, 512);
        pieces.process (block);
    }

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 2048; ++i)
            ASSERT_EQ (a.getSample (ch, i), b.getSample (ch, i));
}
