/*
 * Drives PluginProcessor as a host would and checks what the host can observe: supported layouts,
 * sample rate changes, empty blocks, the float and double paths, bypass and reported latency. Most
 * tests go through a ProcessorRig, which wraps a processor with calls to prepare it, set
 * parameters and run audio. Several also read the processor's own members to see whether a change
 * reached the chains. Timer callbacks are called by hand, so no test waits for a clock.
 */
#include "chain/ChainTestSupport.h"

#include <thread>

using namespace chaintest;
namespace P = ParameterIds;

TEST (Processor, BusLayouts)
{
    PluginProcessor processor;
    using CS = juce::AudioChannelSet;

    struct Case { CS in, out; bool supported; };
    // Input and output must match, and matching is not enough: 5.1 on both sides is refused, as is
    // a disabled input.
    const Case cases[] {
        { CS::mono(), CS::mono(), true },
        { CS::stereo(), CS::stereo(), true },
        { CS::mono(), CS::stereo(), false },
        { CS::stereo(), CS::mono(), false },
        { CS::create5point1(), CS::create5point1(), false },
        { CS::disabled(), CS::stereo(), false },
    };

    for (const auto& c : cases)
    {
        // checkBusesLayoutSupported refuses a layout whose number of buses differs from the
        // processor's, so each case adds just one input and one output.
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.supported) << c.in.getDescription() << " -> " << c.out.getDescription();
    }
}

TEST (Processor, HostFacingBasics)
{
    PluginProcessor processor;
    EXPECT_EQ (processor.getName(), "R958 Zerafine");
    EXPECT_TRUE (processor.supportsDoublePrecisionProcessing());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi() || processor.producesMidi() || processor.isMidiEffect());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // The index lies beyond the single program and must still be answered.
    EXPECT_EQ (processor.getProgramName (3), "");
    ASSERT_NE (processor.getBypassParameter(), nullptr);
    EXPECT_EQ (processor.getBypassParameter()->getName (64), "Bypass");
    // JUCE processors start in single precision, so this holds only if the processor selects
    // double itself, before any host has asked for it.
    EXPECT_TRUE (processor.isUsingDoublePrecision());
}

TEST (Processor, NonsenseRatesKeepThePreviousRate)
{
    ProcessorRig rig;
    rig.prepare (48000, 256);

    // NaN needs its own case because every ordered comparison with it is false, so a plain "rate
    // <= 0" test would let it through.
    for (double rate : { 0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
    {
        // Both arguments are unusable here; the block size of 0 must leave the earlier 256 in
        // place, just as the rate stays at 48000.
        rig.processor.prepareToPlay (rate, 0);
        EXPECT_EQ (rig.processor.processSpec.sampleRate, 48000.0) << rate;
        EXPECT_EQ (rig.processor.processSpec.maximumBlockSize, 256u);
        // The rate is held in several places, and they must agree or parts of the chain would be
        // tuned for different rates.
        EXPECT_EQ (rig.processor.sampleRateRegistry.getSampleRate(), 48000.0);
        EXPECT_EQ (rig.processor.mainChain.spec.sampleRate, 48000.0);
        EXPECT_TRUE (allFinite (rig.run (noise (2, 2048))));
    }
}

TEST (Processor, EmptyBlocksMoveNothingOn)
{
    // Glides, ramps and delay lines must not advance on a block without samples: a run with empty
    // blocks in between sounds exactly like one without.
    ProcessorRig plain, interrupted;
    plain.prepare (44100, 256);
    interrupted.prepare (44100, 256);

    // Oversampling together with the hammer stage gives the chain latency, so delayed samples are
    // waiting inside it when the empty blocks arrive.
    for (auto* rig : { &plain, &interrupted })
    {
        rig->set (P::oversampling, 1);
        rig->set (P::hammerOn, 1);
        rig->set (P::mix, 30);
    }

    const auto in = noise (2, 4096);
    juce::AudioBuffer<double> expected (in), actual (in);
    juce::AudioBuffer<double> empty (2, 0);
    juce::AudioBuffer<float> emptyFloat (2, 0);
    juce::MidiBuffer midi;

    for (int start = 0; start < 4096; start += 256)
    {
        // Buffers built from write pointers refer to the existing samples without copying, so
        // processing the view changes expected and actual in place.
        juce::AudioBuffer<double> a (expected.getArrayOfWritePointers(), 2, start, 256);
        juce::AudioBuffer<double> b (actual.getArrayOfWritePointers(), 2, start, 256);
        plain.processor.processBlock (a, midi);
        // All three entry points get an empty block before each real one, since each could move
        // state on by itself.
        interrupted.processor.processBlock (empty, midi);
        interrupted.processor.processBlock (emptyFloat, midi);
        interrupted.processor.processBlockBypassed (empty, midi);
        interrupted.processor.processBlock (b, midi);
    }

    // Demands exact equality: a single sample of drift or one extra ramp step would show.
    EXPECT_EQ (maxDifference (expected, actual), 0.0);
}

TEST (Processor, FloatPathIsTheDoublePathRounded)
{
    auto in = noise (2, 4096);
    juce::AudioBuffer<float> floatIn (2, 4096);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            floatIn.setSample (ch, i, (float) in.getSample (ch, i));

    // Built from the rounded float samples and not from the original noise, so that both
    // processors receive identical input.
    juce::AudioBuffer<double> doubleIn (2, 4096);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            doubleIn.setSample (ch, i, (double) floatIn.getSample (ch, i));

    // Two processors are needed because processing leaves state behind; a second run through the
    // same one would start from different conditions.
    ProcessorRig a, b;
    a.prepare (44100, 512);
    b.prepare (44100, 512);
    auto expected = a.run (doubleIn);

    juce::MidiBuffer midi;

    for (int start = 0; start < 4096; start += 512)
    {
        juce::AudioBuffer<float> block (floatIn.getArrayOfWritePointers(), 2, start, 512);
        b.processor.processBlock (block, midi);
    }

    // The double result is rounded only here, so exact equality means the float path also computes
    // in double and rounds once at the end.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4096; ++i)
            ASSERT_EQ (floatIn.getSample (ch, i), (float) expected.getSample (ch, i)) << ch << " " << i;
}

TEST (Processor, BypassedCallDelaysOnlyWhileOversampling)
{
    for (bool os : { false, true })
    {
        ProcessorRig rig;
        rig.prepare (44100, 256);
        rig.set (P::oversampling, os ? 1.0f : 0.0f);
        rig.set (P::hammerOn, 1);
        const int latency = rig.processor.getLatencySamples();
        // The hammer stage is on in both rounds, yet without oversampling it adds no latency.
        EXPECT_EQ (latency, os ? 8 : 0);

        auto in = noise (2, 1024);
        auto out = in;
        juce::MidiBuffer midi;

        for (int start = 0; start < 1024; start += 256)
        {
            juce::AudioBuffer<double> block (out.getArrayOfWritePointers(), 2, start, 256);
            rig.processor.processBlockBypassed (block, midi);
        }

        // Bypassed output is the input moved by the latency. With 8 samples, outputs 0 to 7 are
        // silent and output 8 is input 0, which keeps the track aligned with what the host
        // compensates for.
        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ (out.getSample (1, i), i >= latency ? in.getSample (1, i - latency) : 0.0) << i;
    }
}

TEST (Processor, ModifiedMarkerCountsOnlyWhileTimerZeroRuns)
{
    ProcessorRig rig;
    rig.prepare (44100);
    auto& p = rig.processor;

    rig.set (P::mix, 30);
    EXPECT_FALSE (p.presetChangePending.load()); // timer 0 stopped

    p.startTimer (0, 1000);
    // Bypass and the info button don't count as edits, even while the timer runs.
    rig.set (P::bypass, 1);
    rig.set (P::infoDump, 1);
    EXPECT_FALSE (p.presetChangePending.load());

    rig.set (P::mix, 40);
    EXPECT_TRUE (p.presetChangePending.load());

    // The callback turns a pending change into the modified marker: it sets the flag, clears the
    // pending one and stores "1" in the extra state.
    p.timerCallback (0);
    EXPECT_TRUE (p.presetModified.load());
    EXPECT_FALSE (p.presetChangePending.load());
    EXPECT_EQ (p.getExtraProperty (StateKeys::redDotState, StateKeys::extraType).toString(), "1");

    // A re-prepare re-sends every parameter, which counts as a change.
    p.prepareToPlay (44100, 512);
    EXPECT_TRUE (p.presetChangePending.load());

    p.stopTimer (0);
    EXPECT_FALSE (p.isModifiedMarkerTimerRunning());
}

TEST (Processor, LatencyIsReportedOnTheSwitchesAndByTheTimer)
{
    ProcessorRig rig;
    rig.prepare (44100);
    auto& p = rig.processor;

    // Set on the test's own thread, so the new latency reaches the host at once: 4 samples for
    // oversampling alone, and 8 once the hammer stage joins.
    rig.set (P::oversampling, 1);
    EXPECT_EQ (p.getLatencySamples(), 4);

    // A change that arrives on another thread (automation on the audio thread) waits for the timer.
    std::thread automation ([&] { rig.set (P::hammerOn, 1); });
    // Joining first makes sure the change is complete before the chain is read.
    automation.join();
    // The chain already works with the new latency while the host still sees the old one; the
    // timer callback closes that gap.
    EXPECT_EQ (p.mainChain.getLatencySamples(), 8);
    EXPECT_EQ (p.getLatencySamples(), 4);
    p.timerCallback (7);
    EXPECT_EQ (p.getLatencySamples(), 8);
}

// One call must change both the processor's answer and the flag in iirChain, in each direction.
TEST (Processor, StageEnableReachesBothChains)
{
    PluginProcessor p;
    p.setStageEnabled (P::lowShelfGain, 0);
    EXPECT_FALSE (p.isStageEnabled (P::lowShelfGain));
    EXPECT_FALSE (p.iirChain.getStageFlag (P::lowShelfGain));
    p.setStageEnabled (P::lowShelfGain, 1);
    EXPECT_TRUE (p.iirChain.getStageFlag (P::lowShelfGain));
}

TEST (Processor, HighRateLowPassFollowsAnyRateAboveFortyEightKilohertz)
{
    struct Case { double rate; double cutoff; };
    // The first three rates have cutoffs of their own. Other rates scale one of them: 64000 and
    // 50000 use the ratio of 88200, about 0.473, giving roughly 30296 and 23669, while 92000 uses
    // that of 96000, about 0.467.
    const Case cases[] {
        { 88200, 41751.66 }, { 96000, 44874.35 }, { 192000, 47251.367 },
        { 64000, 64000 * 41751.66 / 88200 }, { 50000, 50000 * 41751.66 / 88200 }, { 92000, 92000 * 44874.35 / 96000 },
    };

    ProcessorRig rig;

    for (const auto& c : cases) // re-prepared each time, as a host switching rates does
    {
        rig.prepare (c.rate);
        rig.run (silence (2, 512));
        EXPECT_NEAR (rig.processor.mainChain.highRateLowPass.getCutoffTarget (0), c.cutoff, 0.01) << c.rate;
        // A low-pass cutoff has to stay under half the sample rate, the highest frequency that
        // rate can carry.
        EXPECT_LT (rig.processor.mainChain.highRateLowPass.getCutoffTarget (0), 0.5 * c.rate);
        EXPECT_TRUE (allFinite (rig.run (noise (2, 4096))));
    }
}
