/*
 * Checks MatchedPeakSection through its impulse response, its coefficients and its output samples.
 * The tests call prepare, then setParameters, then processBlock, which works in place through a
 * view of the buffer. The reference is an analogue bell, which the section should meet at DC, at
 * the centre and at Nyquist, and follow closely in between when the centre is low.
 */
#include <gtest/gtest.h>

#include "engine/dsp/MatchedPeakSection.h"
#include "tests/unit/dsp/DspTestSupport.h"

using namespace dsptest;

namespace
{
    juce::AudioBuffer<double> sectionImpulseResponse (MatchedPeakSection& section, double rate)
    {
        return impulseResponse ([&] (auto& b) { section.processBlock (juce::dsp::AudioBlock<double> (b)); }, 1,
                                (int) (rate * 1.5));
    }

    struct MatchedCase
    {
        double rate, fc, Q, G;
    };

    class MatchedPeakSectionResponse : public ::testing::TestWithParam<MatchedCase> {};
}

TEST_P (MatchedPeakSectionResponse, MatchesTheAnalogueBellAtDcCentreAndNyquist)
{
    const auto& c = GetParam();
    MatchedPeakSection section;
    section.prepare (makeSpec (c.rate, 1));
    // setParameters takes the bandwidth as 1 / Q, while the reference formula takes Q itself: a Q
    // of 1.596 goes in as about 0.627.
    section.setParameters (c.fc, 1.0 / c.Q, c.G);

    const auto ir = sectionImpulseResponse (section, c.rate);

    EXPECT_NEAR (measuredDb (ir, 0, c.fc, c.rate), toDb (c.G), 0.002) << "centre";
    EXPECT_NEAR (measuredDb (ir, 0, 0.0, c.rate), 0.0, 0.002) << "DC";
    EXPECT_NEAR (measuredDb (ir, 0, c.rate / 2.0, c.rate), toDb (analogueBellMagnitude (c.rate / 2.0, c.fc, c.Q, c.G, c.rate)), 0.002)
        << "Nyquist";

    // Between those points, for bells well below Nyquist, the design stays close to the analogue bell.
    if (c.fc > c.rate / 8.0)
        return;

    // Higher centres are allowed more deviation. At 44.1 kHz the bound is 1102.5 Hz, so the 3000
    // Hz bell gets 0.3 dB; 1000 Hz at 48 kHz lies below 1200 Hz and must meet 0.05 dB.
    const auto tolerance = c.fc < c.rate / 40.0 ? 0.05 : 0.3;

    for (auto f : { c.fc / 4.0, c.fc / 2.0, c.fc * 1.4, c.fc * 2.0 })
        EXPECT_NEAR (measuredDb (ir, 0, f, c.rate), toDb (analogueBellMagnitude (f, c.fc, c.Q, c.G, c.rate)), tolerance)
            << f << " Hz";
}

INSTANTIATE_TEST_SUITE_P (Cases, MatchedPeakSectionResponse,
                          ::testing::Values (MatchedCase { 48000.0, 1000.0, 2.0, 4.0 },
                                             MatchedCase { 44100.0, 3000.0, 1.0, 0.25 },
                                             MatchedCase { 44100.0, 18500.0, 1.596, 3.98 },
                                             MatchedCase { 96000.0, 18500.0, 1.0, 3.98 },
                                             MatchedCase { 192000.0, 60.0, 1.0, 0.5 }));

// At gain 1 the feedback terms must be exactly 0 and not merely cancelled by equal feedforward
// terms, because cancelling can leave rounding errors and the samples are compared exactly.
TEST (MatchedPeakSection, UnityGainIsAnExactPassThrough)
{
    MatchedPeakSection section;
    section.prepare (makeSpec (44100.0, 1));
    section.setParameters (1000.0, 1.0, 1.0);

    const auto& k = section.getCoefficients();
    EXPECT_EQ (k.b0, 1.0);
    EXPECT_EQ (k.b1, 0.0);
    EXPECT_EQ (k.b2, 0.0);
    EXPECT_EQ (k.a1, 0.0);
    EXPECT_EQ (k.a2, 0.0);

    auto buffer = noise (1, 512, 0.8);
    const auto original = buffer;
    section.processBlock (juce::dsp::AudioBlock<double> (buffer));

    for (int i = 0; i < 512; ++i)
        ASSERT_EQ (buffer.getSample (0, i), original.getSample (0, i));
}

// Until prepare is called, the section has fixed limits of 20 and 20000 Hz. At 32 kHz they become
// about 1.3 and 15059 Hz.
TEST (MatchedPeakSection, FrequencyLimitsFollowTheRate)
{
    MatchedPeakSection section;
    EXPECT_EQ (section.getMinimumFrequency(), 20.0);
    EXPECT_EQ (section.getMaximumFrequency(), 20000.0);

    section.prepare (makeSpec (32000.0, 1));
    EXPECT_DOUBLE_EQ (section.getMinimumFrequency(), 32000.0 / 24576.0);
    EXPECT_DOUBLE_EQ (section.getMaximumFrequency(), 32000.0 / 2.125);
}

TEST (MatchedPeakSection, DecayedStatesAreFlushedToZero)
{
    MatchedPeakSection section;
    section.prepare (makeSpec (44100.0, 1));
    section.setParameters (100.0, 1.0, 4.0);

    juce::AudioBuffer<double> buffer (1, 4096);
    buffer.clear();
    buffer.setSample (0, 0, 1.0);
    section.processBlock (juce::dsp::AudioBlock<double> (buffer));

    // The ringing falls below 1e-8 within a second; then the output must be exactly 0, not denormal.
    for (int block = 0; block < 20; ++block)
    {
        buffer.clear();
        section.processBlock (juce::dsp::AudioBlock<double> (buffer));
    }

    // By now 20 silent blocks, 81920 samples or about 1.9 s, have followed the block with the
    // impulse. With silent input again, this block shows only what is left in the states.
    buffer.clear();
    section.processBlock (juce::dsp::AudioBlock<double> (buffer));
    EXPECT_EQ (buffer.getMagnitude (0, 4096), 0.0);
}

TEST (MatchedPeakSection, EveryChannelHasItsOwnState)
{
    MatchedPeakSection stereo, mono;
    stereo.prepare (makeSpec (48000.0, 2));
    mono.prepare (makeSpec (48000.0, 1));
    stereo.setParameters (500.0, 0.5, 3.0);
    mono.setParameters (500.0, 0.5, 3.0);

    auto both = noise (2, 1024, 0.5);
    juce::AudioBuffer<double> second (1, 1024);
    // Copied before the stereo run, which overwrites both in place. The mono section then gives
    // the result channel 2 should have on its own, so state leaking over from channel 1 would
    // break the exact match.
    second.copyFrom (0, 0, both, 1, 0, 1024);

    stereo.processBlock (juce::dsp::AudioBlock<double> (both));
    mono.processBlock (juce::dsp::AudioBlock<double> (second));

    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ (both.getSample (1, i), second.getSample (0, i));
}
