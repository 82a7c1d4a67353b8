/*
 * Checks FilterStage by the frequency response it produces and by the values its getters report.
 * The response tests set up a stage, run silence until the gliding parameters have arrived, take
 * an impulse response and compare its level at chosen frequencies with formulas from the support
 * header. The glide tests count process calls instead, because parameters advance with each
 * processed block. Since prepare turns the cut-off reached so far into the target, the tests call
 * it before the setters.
 */
#include <gtest/gtest.h>

#include "engine/dsp/FilterStage.h"
#include "tests/unit/dsp/DspTestSupport.h"

using namespace dsptest;

namespace
{
    // Lets the parameter glides end before a measurement, with silence so that no earlier signal
    // is left ringing in the filters.
    void settle (FilterStage& stage, int channels)
    {
        runSilence ([&] (auto& b) { stage.process (b); }, channels, 200);
    }

    // Takes 1.5 seconds of response, 72000 samples at 48 kHz, so that slow filters die away before
    // the end. The 4.92 Hz high-pass has a time constant of about 0.707 / (pi x 4.92) = 0.046 s.
    juce::AudioBuffer<double> settledImpulseResponse (FilterStage& stage, double rate, int channels = 2)
    {
        settle (stage, channels);
        return impulseResponse ([&] (auto& b) { stage.process (b); }, channels, (int) (rate * 1.5));
    }

    struct BilinearCase
    {
        const char* name;
        int type;
        double rate;
        float cutoff, q, gain;
        double designedCutoff; // where the response must sit (the cut-off, or its limit 0.476 x rate)
        std::vector<double> frequencies;
    };

    // Gain enters only the bell, so the low-pass and high-pass cases carry 1.0 for it. Any other
    // type is taken as a bell, so a new filter type needs its own branch here.
    Complex expectedResponse (const BilinearCase& c, double f)
    {
        switch (c.type)
        {
            case FilterStage::lowPass:  return lowPass (f, c.designedCutoff, c.q, c.rate);
            case FilterStage::highPass: return highPass (f, c.designedCutoff, c.q, c.rate);
            default:                    return bilinearBell (f, c.designedCutoff, c.q, c.gain, c.rate);
        }
    }

    class FilterStageBilinearResponse : public ::testing::TestWithParam<BilinearCase> {};
}

// Both channels are held to the same curve, because setters called with one value must reach
// channel 2 as well.
TEST_P (FilterStageBilinearResponse, MatchesTheAnaloguePrototype)
{
    const auto& c = GetParam();
    FilterStage stage (c.type);
    stage.prepare (makeSpec (c.rate));
    stage.setCutoff (c.cutoff);
    stage.setQ (c.q);
    stage.setGain (c.gain);

    const auto ir = settledImpulseResponse (stage, c.rate);

    for (auto f : c.frequencies)
    {
        const auto expectedDb = toDb (std::abs (expectedResponse (c, f)));
        EXPECT_NEAR (measuredDb (ir, 0, f, c.rate), expectedDb, 0.002) << c.name << " at " << f << " Hz";
        EXPECT_NEAR (measuredDb (ir, 1, f, c.rate), expectedDb, 0.002) << c.name << " channel 2 at " << f << " Hz";
    }
}

// The high-rate low-pass sits just under the limit: 0.476 x 88200 = 41983.2 Hz, so 41751.66 Hz is
// kept. At 32 kHz the limit is 15232 Hz and replaces 20000 Hz. Tests are named by index, because
// GoogleTest accepts no spaces or hyphens in test names.
INSTANTIATE_TEST_SUITE_P (
    Cases, FilterStageBilinearResponse,
    ::testing::Values (
        BilinearCase { "low-pass 1 kHz", FilterStage::lowPass, 44100.0, 1000.0f, 0.707f, 1.0f, 1000.0, { 100.0, 1000.0, 5000.0, 15000.0 } },
        BilinearCase { "high-rate low-pass", FilterStage::lowPass, 88200.0, 41751.66f, 0.728f, 1.0f, 41751.66, { 1000.0, 20000.0, 40000.0 } },
        BilinearCase { "DC high-pass", FilterStage::highPass, 44100.0, 4.92f, 0.707f, 1.0f, 4.92, { 1.0, 4.92, 20.0, 1000.0 } },
        BilinearCase { "resonant high-pass", FilterStage::highPass, 48000.0, 200.0f, 2.0f, 1.0f, 200.0, { 50.0, 200.0, 800.0 } },
        BilinearCase { "tremor bell", FilterStage::peak, 44100.0, 20.0f, 0.9f, 2.0f, 20.0, { 10.0, 20.0, 80.0 } },
        BilinearCase { "wide bell", FilterStage::peak, 48000.0, 3000.0f, 0.28f, 3.98f, 3000.0, { 300.0, 3000.0, 12000.0 } },
        BilinearCase { "cut bell", FilterStage::peak, 96000.0, 12000.0f, 1.1f, 0.25f, 12000.0, { 3000.0, 12000.0, 40000.0 } },
        // Cut-offs at or above 0.476 x rate are designed at that limit.
        BilinearCase { "low-pass above Nyquist", FilterStage::lowPass, 32000.0, 20000.0f, 0.707f, 1.0f, 15232.0, { 1000.0, 10000.0, 15232.0 } },
        BilinearCase { "low-pass at 44.1 kHz off", FilterStage::lowPass, 44100.0, 22050.0f, 0.707f, 1.0f, 0.476 * 44100.0, { 1000.0, 15000.0, 20000.0 } },
        BilinearCase { "bell above Nyquist", FilterStage::peak, 32000.0, 18000.0f, 1.0f, 2.0f, 15232.0, { 5000.0, 15232.0 } }),
    [] (const auto& info) { return std::to_string (info.index); });

TEST (FilterStage, ChannelTwoFollowsItsOwnValuesOrChannelOne)
{
    constexpr double rate = 48000.0;
    FilterStage stage (FilterStage::peak);
    stage.prepare (makeSpec (rate));
    stage.setCutoff (1000.0f, 4000.0f);
    stage.setQ (1.0f, -1.0f);
    stage.setGain (2.0f, 0.0f); // not above 0: channel 2 takes channel 1's gain

    const auto ir = settledImpulseResponse (stage, rate);
    EXPECT_NEAR (measuredDb (ir, 0, 1000.0, rate), toDb (2.0), 0.002);
    EXPECT_NEAR (measuredDb (ir, 1, 4000.0, rate), toDb (2.0), 0.002);
    // The level at a bell's centre depends on gain alone, so this point away from the centre is
    // what shows that channel 2 took over channel 1's Q of 1.
    EXPECT_NEAR (measuredDb (ir, 1, 1000.0, rate), toDb (std::abs (bilinearBell (1000.0, 4000.0, 1.0, 2.0, rate))), 0.002);
}

TEST (FilterStage, SetterRulesForMissingValues)
{
    FilterStage stage (FilterStage::lowPass);
    stage.prepare (makeSpec (44100.0));

    // A first cut-off of 0 is replaced by 5 Hz. This is a substitute for values not above zero and
    // not a lower limit: the 4.92 Hz high-pass case keeps its cut-off.
    stage.setCutoff (0.0f, 300.0f);
    EXPECT_EQ (stage.getCutoffTarget (0), 5.0f);
    EXPECT_EQ (stage.getCutoffTarget (1), 300.0f);

    // With both values missing, channel 2 must end at 5 Hz too and not inherit the raw -3.
    stage.setCutoff (-3.0f, -1.0f);
    EXPECT_EQ (stage.getCutoffTarget (1), 5.0f);

    stage.setQ (2.0f, 0.0f);
    EXPECT_EQ (stage.getQTarget (1), 2.0f);

    stage.setGain (1.5f, 3.0f);
    EXPECT_EQ (stage.getGainTarget (0), 1.5f);
    EXPECT_EQ (stage.getGainTarget (1), 3.0f);
}

TEST (FilterStage, OnlyTheTwoFirstChannelsAreFiltered)
{
    FilterStage stage (FilterStage::lowPass);
    stage.prepare (makeSpec (44100.0, 3));
    stage.setCutoff (500.0f);
    settle (stage, 3);

    auto buffer = noise (3, 256, 0.5);
    const auto original = buffer;
    stage.process (buffer);

    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (buffer.getSample (2, i), original.getSample (2, i));

    // Rules out a stage that filters nothing, which would also leave the third channel unchanged.
    EXPECT_NE (buffer.getSample (0, 100), original.getSample (0, 100));
}

namespace
{
    // A glide of rampLength steps advances by stepsPerBlock on each process call, so
    // blocksToTarget is their quotient rounded up: 40 / 3 gives 14 and 96 / 9 gives 11.
    struct GlideCase
    {
        double rate;
        int stepsPerBlock; // per block, whatever its length
        int rampLength;
        int blocksToTarget;
    };

    class FilterStageGlide : public ::testing::TestWithParam<GlideCase> {};
}

// Progress depends on the number of process calls and not on samples, so blocks of 7 and of 1024
// must give the same counts.
TEST_P (FilterStageGlide, StepsPerBlockAndBlocksToTarget)
{
    const auto& c = GetParam();

    for (int blockSize : { 7, 1024 })
    {
        FilterStage stage (FilterStage::lowPass);
        stage.prepare (makeSpec (c.rate, 2, blockSize));
        EXPECT_EQ (stage.getStepsPerBlock(), c.stepsPerBlock);
        EXPECT_EQ (stage.getRampLength(), c.rampLength);

        stage.setCutoff (1100.0f); // from 100 Hz
        juce::AudioBuffer<double> buffer (2, blockSize);
        buffer.clear();

        stage.process (buffer);
        // At 44.1 kHz the first block covers 4 of 44 steps over a distance of 1000 Hz: 100 + 4 x
        // 1000 / 44 = 190.9 Hz.
        EXPECT_NEAR (stage.getCutoff (0), 100.0 + c.stepsPerBlock * 1000.0 / c.rampLength, 0.01) << c.rate;

        int blocks = 1;

        // The exact comparison needs the glide to land on the target itself, with no rounding
        // remainder. The cap ends the loop if it does not.
        while (stage.getCutoff (0) != 1100.0f && blocks < 1000)
        {
            stage.process (buffer);
            ++blocks;
        }

        EXPECT_EQ (blocks, c.blocksToTarget) << c.rate << " Hz, blocks of " << blockSize;
    }
}

// Steps per block follow 0.0001 x rate, cut to a whole number and at least 1, so 9.6 gives 9. The
// 40 kHz case pins 3, one below the exact product of 4, and so reacts to a change in how that
// product is computed. The rate names the test, so each rate may appear only once.
INSTANTIATE_TEST_SUITE_P (Rates, FilterStageGlide,
                          ::testing::Values (GlideCase { 8000.0, 1, 8, 8 }, // floor (0.0001 x rate) would be 0
                                             GlideCase { 40000.0, 3, 40, 14 },
                                             GlideCase { 44100.0, 4, 44, 11 },
                                             GlideCase { 96000.0, 9, 96, 11 }),
                          [] (const auto& info) { return std::to_string ((int) info.param.rate); });

TEST (FilterStage, RepeatingATargetStartsNoSecondGlide)
{
    FilterStage stage (FilterStage::lowPass);
    stage.prepare (makeSpec (44100.0));
    juce::AudioBuffer<double> buffer (2, 32);
    buffer.clear();

    stage.setCutoff (1100.0f);

    for (int i = 0; i < 5; ++i)
        stage.process (buffer);

    stage.setCutoff (1100.0f);
    int blocks = 5;

    while (stage.getCutoff (0) != 1100.0f && blocks < 100)
    {
        stage.process (buffer);
        ++blocks;
    }

    // One unbroken glide takes 44 / 4 = 11 blocks. Starting again after the fifth would have taken
    // 5 + 11 = 16.
    EXPECT_EQ (blocks, 11);
}

// prepare drops the rest of a glide, so a caller that still wants the old target must set it
// again.
TEST (FilterStage, PrepareStopsAGlideWhereItIs)
{
    FilterStage stage (FilterStage::lowPass);
    stage.prepare (makeSpec (44100.0));
    juce::AudioBuffer<double> buffer (2, 32);
    buffer.clear();

    stage.setCutoff (1100.0f);
    stage.process (buffer);
    stage.process (buffer);
    const auto reached = stage.getCutoff (0);
    // Makes sure the glide is under way, at about 282 Hz after 8 of 44 steps; at either end the
    // checks below would prove little.
    ASSERT_GT (reached, 100.0f);
    ASSERT_LT (reached, 1100.0f);

    stage.prepare (makeSpec (48000.0));
    EXPECT_EQ (stage.getCutoffTarget (0), reached);
    EXPECT_EQ (stage.getCutoff (0), reached);
}

namespace
{
    struct SectionClampCase
    {
        double rate;
        float cutoff, q, gain;
        double frequency, bandwidthFactor, sectionGain;
    };

    class FilterStageMatchedClamps : public ::testing::TestWithParam<SectionClampCase> {};
}

TEST_P (FilterStageMatchedClamps, SectionsGetClampedValues)
{
    const auto& c = GetParam();
    FilterStage stage (FilterStage::matchedPeak);
    stage.prepare (makeSpec (c.rate));
    stage.setCutoff (c.cutoff);
    stage.setQ (c.q);
    stage.setGain (c.gain);
    settle (stage, 2);

    for (int ch = 0; ch < 2; ++ch)
    {
        for (int index = 0; index < 2; ++index)
        {
            const auto& section = stage.getSection (ch, index);
            EXPECT_NEAR (section.getFrequency(), c.frequency, 1.0e-3);
            EXPECT_NEAR (section.getBandwidthFactor(), c.bandwidthFactor, 1.0e-6);
            EXPECT_NEAR (section.getGain(), c.sectionGain, 1.0e-6);
        }
    }
}

// The bandwidth factor is 1 / Q held between 0.2 and 1: Q 0.5 asks for 2 and gets 1, Q 8 asks for
// 0.125 and gets 0.2. Gain is held between 0.01 and 5. At 48 kHz, 25000 Hz becomes 48000 / 2.125,
// about 22588 Hz, which is lower than the 0.476 limit of 22848 Hz.
INSTANTIATE_TEST_SUITE_P (
    Cases, FilterStageMatchedClamps,
    ::testing::Values (SectionClampCase { 48000.0, 1000.0f, 0.5f, 10.0f, 1000.0, 1.0, 5.0 },
                       SectionClampCase { 48000.0, 1000.0f, 8.0f, 0.001f, 1000.0, 0.2, 0.01 },
                       SectionClampCase { 48000.0, 25000.0f, 2.0f, 2.0f, 48000.0 / 2.125, 0.5, 2.0 },
                       SectionClampCase { 44100.0, 1.0f, 1.0f, 2.0f, 44100.0 / 24576.0, 1.0, 2.0 },
                       // 15232 Hz (the 0.476 limit at 32 kHz) lies above 32000 / 2.125
                       SectionClampCase { 32000.0, 15232.0f, 1.0f, 2.0f, 32000.0 / 2.125, 1.0, 2.0 }));

// Two equal bells in series multiply their gains, so their decibels add: a gain of 2 gives 6.02 dB
// from one section and 12.04 dB from two.
TEST (FilterStage, SecondSectionDoublesTheMatchedBellInDecibels)
{
    constexpr double rate = 48000.0;

    for (bool second : { false, true })
    {
        FilterStage stage (FilterStage::matchedPeak);
        stage.prepare (makeSpec (rate));
        stage.secondSection = second;
        stage.setCutoff (2000.0f);
        stage.setQ (1.0f);
        stage.setGain (2.0f);

        const auto ir = settledImpulseResponse (stage, rate);
        EXPECT_NEAR (measuredDb (ir, 0, 2000.0, rate), (second ? 2.0 : 1.0) * toDb (2.0), 0.002);
    }
}
