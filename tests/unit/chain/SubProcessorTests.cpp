#include "ChainTestSupport.h"

#include "tests/unit/support/AllocationCounter.h"

#include <bit>
#include <cstdint>

using namespace chaintest;
namespace P = ParameterIds;

//==============================================================================
TEST (ChainLatency, OversamplingFactorAndLatencyByRate)
{
    struct Case { double rate; bool os, hammer; int index, latency; };
    // Truncated latencies of JUCE's polyphase IIR oversamplers: 3 at 2x, 4 at 4x, per oversampler.
    const Case cases[] {
        { 44100, false, false, 0, 0 }, { 44100, false, true, 0, 0 }, { 44100, true, false, 2, 4 }, { 44100, true, true, 2, 8 },
        { 48000, true, false, 2, 4 },  { 48000, true, true, 2, 8 },
        { 88200, true, false, 1, 3 },  { 88200, true, true, 1, 6 },  { 88200, false, true, 0, 0 },
        { 96000, true, false, 1, 3 },  { 96000, true, true, 1, 6 },
        { 96100, true, true, 0, 0 },
        { 176400, true, false, 0, 0 }, { 176400, true, true, 0, 0 },
        { 192000, true, true, 0, 0 },  { 192000, false, false, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.rate) + (c.os ? " OS" : "") + (c.hammer ? " Hammer" : ""));
        ProcessorRig rig;
        rig.prepare (c.rate);
        rig.set (P::oversampling, c.os ? 1.0f : 0.0f);
        rig.set (P::hammerOn, c.hammer ? 1.0f : 0.0f);

        EXPECT_EQ (rig.processor.mainChain.getOversamplingIndex(), c.index);
        EXPECT_EQ (rig.processor.mainChain.getLatencySamples(), c.latency);
        EXPECT_EQ (rig.processor.getLatencySamples(), c.latency); // reported at once
    }
}

TEST (ChainLatency, LatencyDelayDelaysByExactlyD)
{
    for (int d : { 0, 1, 3, 8, 100 })
    {
        LatencyDelay delay (500);
        delay.prepare ({ 44100.0, 64, 2 });
        delay.setDelay (d);

        auto in = noise (2, 300, 0.5, d + 3);
        auto out = in;
        delay.process (out);

        for (int i = 0; i < 300; ++i)
            for (int ch = 0; ch < 2; ++ch)
                ASSERT_EQ (out.getSample (ch, i), i >= d ? in.getSample (ch, i - d) : 0.0) << "d " << d << " i " << i;
    }

    LatencyDelay clamped (500);
    clamped.prepare ({ 1000.0, 64, 1 });
    clamped.setDelay (-3);
    EXPECT_EQ (clamped.getDelay (0), 0.0);
    clamped.setDelay (5000);
    EXPECT_EQ (clamped.getDelay (1), 999.0);
    clamped.setDelay (std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ (clamped.getDelay (0), 0.0);
}

//==============================================================================
namespace
{
void expectDelayedCopy (const juce::AudioBuffer<double>& in, const juce::AudioBuffer<double>& out, int latency, int from)
{
    for (int ch = 0; ch < in.getNumChannels(); ++ch)
        for (int i = from; i < in.getNumSamples(); ++i)
        {
            const double expected = i >= latency ? in.getSample (ch, i - latency) : 0.0;
            ASSERT_EQ (out.getSample (ch, i), expected) << "channel " << ch << " sample " << i;
        }
}
} // namespace

TEST (ChainSignalPath, BypassAndFullMixGiveTheDelayedInputBitForBit)
{
    struct Case { const char* what; bool bypass; double rate; bool os, hammer; int block; int checkFrom; };
    const Case cases[] {
        { "bypass, OS and Hammer at 44.1 kHz", true, 44100, true, true, 512, 0 },
        { "bypass, no OS", true, 48000, false, true, 64, 0 },
        { "bypass at 96 kHz", true, 96000, true, false, 256, 0 },
        { "mix 100 with OS and Hammer", false, 44100, true, true, 512, 8192 },
        { "mix 100 at 88.2 kHz, small blocks", false, 88200, true, true, 32, 16384 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ProcessorRig rig;
        rig.prepare (c.rate, c.block);
        rig.set (P::oversampling, c.os ? 1.0f : 0.0f);
        rig.set (P::hammerOn, c.hammer ? 1.0f : 0.0f);
        rig.set (P::bandGain[2], 6.0f);
        rig.set (P::voicing, 50.0f);

        if (c.bypass)
            rig.set (P::bypass, 1.0f);
        else
            rig.set (P::mix, 100.0f);

        auto in = noise (2, 20000);
        auto out = rig.run (in);
        expectDelayedCopy (in, out, rig.processor.getLatencySamples(), c.checkFrom);
    }
}

// The oversampled round trips run in short pieces; whole blocks in one piece must give the same
// bits, for every factor the rates choose, with the voicing and the Hammer in the round trips and a
// tail that takes the oversamplers' states through their snap to zero.
TEST (ChainSignalPath, OversampledRoundTripsInPiecesGiveTheWholeBlocksBits)
{
    struct Case { double rate; int block; };

    for (const auto c : { Case { 44100, 512 }, Case { 48000, 100 }, Case { 96000, 333 } })
    {
        SCOPED_TRACE (testing::Message() << c.rate << " Hz, blocks of " << c.block);
        ProcessorRig pieces, whole;
        whole.processor.mainChain.setOversampledPieceLength (c.block);

        for (auto* rig : { &pieces, &whole })
        {
            rig->prepare (c.rate, c.block);
            rig->set (P::oversampling, 1.0f);
            rig->set (P::hammerOn, 1.0f);
            rig->set (P::voicing, 60.0f);
            rig->set (P::bandGain[1], 8.0f);
        }

        ASSERT_GT (pieces.processor.mainChain.getOversamplingIndex(), 0);

        auto input = noise (2, 30000, 0.5, 3);

        for (int i = 6000; i < input.getNumSamples(); ++i)
            for (int ch = 0; ch < 2; ++ch)
                input.setSample (ch, i, i < 9000 ? 1.0e-9 * input.getSample (ch, i) : 0.0);

        const auto expected = whole.run (input);
        const auto actual = pieces.run (input);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < input.getNumSamples(); ++i)
                ASSERT_EQ (std::bit_cast<std::uint64_t> (actual.getSample (ch, i)), std::bit_cast<std::uint64_t> (expected.getSample (ch, i)))
                    << "channel " << ch << ", sample " << i;
    }
}

// Ctrl+Alt over the mix control switches the mix out: the output is the processed signal whatever
// "Mix" says, yet the mixer keeps running on it, so a "Mix" move made meanwhile has glided by the
// time the stage comes back rather than starting its glide then.
TEST (ChainSignalPath, MixSwitchedOutGivesTheProcessedSignalAndKeepsTheMixGliding)
{
    struct Case { const char* what; double rate; bool os; float mixWhileHeld; };
    const Case cases[] {
        { "to dry only, no OS", 44100, false, 100.0f },
        { "to dry only, OS 4x", 48000, true, 100.0f },
        { "half way", 44100, false, 50.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ProcessorRig processed, held;

        for (auto* rig : { &processed, &held })
        {
            rig->prepare (c.rate);
            rig->set (P::oversampling, c.os ? 1.0f : 0.0f);
            rig->set (P::hammerOn, 1.0f);
            rig->set (P::bandGain[1], 9.0f);
            rig->set (P::voicing, 60.0f);
        }

        held.processor.setStageEnabled (P::mix, 0);
        held.set (P::mix, c.mixWhileHeld);

        const auto in = noise (2, 16384, 0.5, 5);
        const auto expected = processed.run (in);
        const auto whileHeld = held.run (in);

        // x (1 - w) + x w is x up to rounding.
        EXPECT_LT (maxDifference (expected, whileHeld), 1.0e-12);

        // Released after 0.37 s, past the mixer's 50 ms glide: the new mix holds from the first sample.
        held.processor.setStageEnabled (P::mix, 1);
        processed.set (P::mix, c.mixWhileHeld);
        const auto next = noise (2, 2048, 0.5, 6);
        const auto released = held.run (next);

        if (c.mixWhileHeld == 100.0f)
        {
            expectDelayedCopy (next, released, held.processor.getLatencySamples(), held.processor.getLatencySamples());
        }
        else
        {
            // A chain that has been at this mix all along, fed the same signals, gives the same.
            ProcessorRig settled;
            settled.prepare (c.rate);
            settled.set (P::oversampling, c.os ? 1.0f : 0.0f);
            settled.set (P::hammerOn, 1.0f);
            settled.set (P::bandGain[1], 9.0f);
            settled.set (P::voicing, 60.0f);
            settled.set (P::mix, c.mixWhileHeld);
            settled.run (in);
            EXPECT_LT (maxDifference (settled.run (next), released), 1.0e-12);
        }
    }
}

TEST (ChainSignalPath, DualMonoOffKeepsChannelsIdentical)
{
    for (bool dualMono : { false, true })
    {
        ProcessorRig rig;
        ScopedRandomSpreadSource seeded (ScopedRandomSpreadSource::Kind::seeded, 1234);
        rig.prepare (48000);
        rig.set (P::dualMono, dualMono ? 1.0f : 0.0f);

        for (int b = 0; b < 4; ++b)
            rig.set (P::bandGain[(size_t) b], 9.0f);

        auto out = rig.run (noise (2, 24000));
        bool identical = true;

        for (int i = 0; i < out.getNumSamples(); ++i)
            identical = identical && out.getSample (0, i) == out.getSample (1, i);

        EXPECT_EQ (identical, ! dualMono) << "Dual Mono " << dualMono;
    }
}

namespace
{
/** Output of a fresh rig for a setting, with the same input every time. */
template <typename Setup>
juce::AudioBuffer<double> render (Setup&& setup, double rate = 44100, int samples = 8192)
{
    ProcessorRig rig;
    rig.prepare (rate);
    setup (rig);
    return rig.run (noise (2, samples));
}
} // namespace

TEST (ChainSignalPath, SwitchesThatMustChangeNothingOrSomething)
{
    const auto reference = render ([] (ProcessorRig&) {});

    // "LP Freq" at step 8 is off even with "LP SW" on; "HP Freq" at step 0 likewise.
    EXPECT_EQ (maxDifference (reference, render ([] (ProcessorRig& r) { r.set (P::lowPassOn, 1); r.set (P::lowPassStep, 8); })), 0.0);
    EXPECT_EQ (maxDifference (reference, render ([] (ProcessorRig& r) { r.set (P::highPassOn, 1); r.set (P::highPassStep, 0); })), 0.0);

    // Real steps do filter.
    EXPECT_GT (maxDifference (reference, render ([] (ProcessorRig& r) { r.set (P::lowPassOn, 1); r.set (P::lowPassStep, 2); })), 1e-3);
    EXPECT_GT (maxDifference (reference, render ([] (ProcessorRig& r) { r.set (P::highPassStep, 12); })), 1e-3);

    // "Polarity" negates every sample.
    const auto inverted = render ([] (ProcessorRig& r) { r.set (P::polarity, 1); });

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < reference.getNumSamples(); ++i)
            ASSERT_EQ (inverted.getSample (ch, i), -reference.getSample (ch, i));
}

TEST (ChainSignalPath, HighPassPositionMattersOnlyAroundTheHammer)
{
    auto withHighPass = [] (bool hammer, float position)
    {
        return render ([=] (ProcessorRig& r)
        {
            r.set (P::highPassStep, 12);
            r.set (P::hammerOn, hammer ? 1.0f : 0.0f);
            r.set (P::voicing, 100.0f);
            r.set (P::highPassPosition, position);
        }, 44100, 16384);
    };

    // Without the Hammer only linear gains lie between the two places.
    EXPECT_LT (maxDifference (withHighPass (false, 0), withHighPass (false, 1)), 1e-9);
    // With it, filtering before or after the saturation sounds different.
    EXPECT_GT (maxDifference (withHighPass (true, 0), withHighPass (true, 1), 4096), 1e-4);
}

TEST (ChainSignalPath, DefaultSettingsAreFlat)
{
    for (double rate : { 44100.0, 48000.0, 96000.0 })
    {
        SCOPED_TRACE (rate);
        ProcessorRig rig;
        rig.prepare (rate);

        // Let the start-up glides settle, then measure one impulse response.
        rig.run (silence (2, (int) rate));
        auto response = rig.run (impulse (2, 16384, 0.25));

        for (double f : { 30.0, 50.0, 100.0, 300.0, 1000.0, 3000.0, 10000.0, 15000.0, 20000.0 })
        {
            const double db = magnitudeDb (response.getReadPointer (0), 16384, f, rate) - 20.0 * std::log10 (0.25);
            EXPECT_NEAR (db, 0.0, 0.3) << f << " Hz";
        }
    }
}

TEST (ChainSignalPath, FiniteEverywhere)
{
    for (double rate : { 32000.0, 44100.0, 64000.0, 96000.0, 192000.0 })
    {
        SCOPED_TRACE (rate);
        ProcessorRig rig;
        rig.prepare (rate, 256);
        rig.set (P::oversampling, 1);
        rig.set (P::hammerOn, 1);
        rig.set (P::lowPassOn, 1);
        rig.set (P::lowPassStep, 7);
        rig.set (P::highShelfFrequency, 18000);
        rig.set (P::highShelfGain, 1);
        rig.set (P::lowShelfGain, -0.5f);
        rig.set (P::bandFrequency[3], 18500);
        rig.set (P::bandStepped[3], 0);
        rig.set (P::bandGain[3], 12);
        rig.set (P::voicing, 100);
        rig.set (P::tremorGain, 1);
        EXPECT_TRUE (allFinite (rig.run (noise (2, 20000, 0.9))));
    }
}

//==============================================================================
TEST (ChainDispatch, StepSwitchSnapsTheBandFrequency)
{
    struct Case { int band; float value; bool stepped; float expected; };
    const Case cases[] {
        { 0, 95, true, 99 },
        { 0, 95, false, 95 },
        { 0, 95.9f, true, 99 },           // truncated to 95 first
        { 2, 800, true, 800 },
        { 3, 18000, true, 18500 },
        { 1, 243, true, 245.601f },
        // exactly between two entries: the lower index wins
        { 0, 36, true, 30 },
    };

    for (const auto& c : cases)
    {
        ProcessorRig rig;
        rig.prepare (44100);
        rig.set (P::bandStepped[(size_t) c.band], c.stepped ? 1.0f : 0.0f);
        rig.set (P::bandFrequency[(size_t) c.band], c.value);
        rig.run (silence (2, 512));
        EXPECT_FLOAT_EQ (rig.processor.mainChain.bands[(size_t) c.band].frequency, c.expected) << c.band << " " << c.value;
    }
}

TEST (ChainDispatch, MixProportionIsClamped)
{
    // Only the stored field is visible; the clamp itself is checked through the sound:
    // a mix of 150 must sound like 100 (dry only) and -10 like 0.
    auto at = [] (float mix) { return render ([=] (ProcessorRig& r) { r.processor.mainChain.parameterChanged (P::mix, mix); }, 44100, 16384); };
    EXPECT_EQ (maxDifference (at (150), at (100), 8192), 0.0);
    EXPECT_EQ (maxDifference (at (-10), at (0), 8192), 0.0);
}

TEST (ChainDispatch, BandAuditionForcesAndRestoresTheGain)
{
    ProcessorRig rig;
    rig.prepare (44100);
    auto& chain = rig.processor.mainChain;
    rig.set (P::bandGain[1], 3.5f);

    struct Step { int mode; float automated; float expected; };
    const Step steps[] { { 0, 3.5f, 12.0f }, { 0, -4.0f, 12.0f }, { 1, -4.0f, -12.0f } };

    for (const auto& s : steps)
    {
        chain.bandAuditionMode = s.mode;
        rig.set (P::bandGain[1], s.automated);
        chain.parameterChanged (P::bandGain[1], chain.bandGain[1].load());
        rig.run (silence (2, 64));
        EXPECT_EQ (chain.bands[1].gain, s.expected);
        EXPECT_EQ (chain.bandGain[1].load(), s.automated); // the parameter keeps its own value
    }

    chain.endBandAudition();
    rig.run (silence (2, 64));
    EXPECT_EQ (chain.bands[1].gain, -4.0f);
}

TEST (ChainDispatch, StageFlags)
{
    SubProcessor chain (ChainNames::main, nullptr);

    EXPECT_TRUE (chain.getStageFlag ("zk_r958_voicing_sldr"));
    chain.setStageFlag ("zk_r958_voicing_sldr", 0);
    EXPECT_FALSE (chain.getStageFlag ("zk_r958_voicing_sldr"));
    chain.setStageFlag ("zk_r958_eq3stpfreq_sldr", 0);
    EXPECT_FALSE (chain.getStageFlag ("zk_r958_eq3stpfreq_sldr"));
    EXPECT_TRUE (chain.getStageFlag ("zk_r958_eq3freq_sldr"));

    // Unknown ids are ignored and read as enabled.
    chain.setStageFlag ("zk_r958_nothing", 0);
    EXPECT_TRUE (chain.getStageFlag ("zk_r958_nothing"));
    EXPECT_TRUE (chain.getStageFlag (P::bypass));
}

//==============================================================================
namespace
{
juce::uint32 fakeNow = 0;
juce::uint32 fakeClock() { return fakeNow; }
} // namespace

TEST (ChainTolerances, DrawsStayWithinTheirSpreadsAndRefreshAtTheirPeriods)
{
    ProcessorRig rig;
    ScopedRandomSpreadSource maximal (ScopedRandomSpreadSource::Kind::maximal);
    rig.prepare (44100, 64);
    auto& chain = rig.processor.mainChain;
    chain.clock = &fakeClock;

    rig.set (P::bandGain[0], 3.0f);   // edge: range [3, 6), spread 0.25
    rig.set (P::bandGain[3], 12.0f);  // range [11, 100), spread 8
    rig.set (P::bandGain[2], 9.0f);   // range [9, 11), spread 0.5
    rig.set (P::tremorGain, 0.5f);
    rig.set (P::highPassStep, 1);     // spread 1.99

    const double top = 0.9999; // the largest draw is 9999 / 10000
    fakeNow = 1000;
    rig.run (silence (2, 64));

    struct BandCase { int band; double spread; float period; };
    for (const auto& c : { BandCase { 0, 0.25, 39 }, BandCase { 2, 0.5, 16 }, BandCase { 3, 8, 7 } })
    {
        const auto& band = chain.bands[(size_t) c.band];
        EXPECT_FLOAT_EQ (band.gainDeviation[0], (float) (top * c.spread / 100.0)) << c.band;
        EXPECT_FLOAT_EQ (band.gainDeviation[1], (float) (top * c.spread / 100.0)) << c.band;
        EXPECT_FLOAT_EQ (band.refreshJitter, (float) (top * 0.15 / 100.0));
        EXPECT_EQ (band.refreshPeriod, c.period);
    }

    // The tremor filter took its first refresh at the first block.
    const float tremorCutoff = (float) ((1.0 + top * 0.0518) * (double) (7.83f + 15.57f * 0.5f));
    EXPECT_FLOAT_EQ (chain.tremorFilter.getCutoffTarget (0), tremorCutoff);
    EXPECT_EQ (chain.tremorRefreshTime, 1000);
    EXPECT_EQ (chain.highPassRefreshTime, 1000);
    EXPECT_EQ (chain.dcRefreshTime, 1000.0);

    struct TimeCase { juce::uint32 now; int tremor, highPass; double dc; };
    const TimeCase timeline[] {
        { 1030, 1000, 1000, 1000 },   // DC needs 30.368 ms
        { 1031, 1000, 1000, 1031 },
        { 1090, 1000, 1000, 1090 },   // high-pass needs 90 x (1 + 0.0014999) ms
        { 1091, 1000, 1091, 1090 },
        { 1160, 1000, 1091, 1160 },   // tremor needs 160 x (1 + 0.0000999) ms
        { 1161, 1161, 1091, 1160 },
    };

    for (const auto& t : timeline)
    {
        fakeNow = t.now;
        rig.run (silence (2, 64));
        EXPECT_EQ (chain.tremorRefreshTime, t.tremor) << t.now;
        EXPECT_EQ (chain.highPassRefreshTime, t.highPass) << t.now;
        EXPECT_EQ (chain.dcRefreshTime, t.dc) << t.now;
    }
}

//==============================================================================
TEST (ChainRealtime, ProcessBlockAllocatesNothingAfterPrepare)
{
    for (bool os : { false, true })
    {
        ProcessorRig rig;
        rig.prepare (44100, 512);
        rig.set (P::oversampling, os ? 1.0f : 0.0f);
        rig.set (P::hammerOn, 1);
        rig.set (P::bandShape[3], 1);
        rig.run (noise (2, 2048)); // first blocks may settle lazily created JUCE internals

        juce::AudioBuffer<float> floatBlock (2, 512);
        juce::AudioBuffer<double> doubleBlock (2, 512);
        floatBlock.clear();
        doubleBlock.clear();
        juce::MidiBuffer midi;

        allocation_counter::ScopedAllocationCount count;

        for (int i = 0; i < 20; ++i)
        {
            rig.processor.parameterChanged (P::bandGain[(size_t) (i % 4)], 0.0f); // automation on this thread
            rig.processor.processBlock (doubleBlock, midi);
            rig.processor.processBlock (floatBlock, midi);
            rig.processor.processBlockBypassed (floatBlock, midi);
        }

        EXPECT_EQ (count.count(), 0u) << "OS " << os;
    }
}

TEST (ChainRealtime, LongHostBlocksAreProcessedInPieces)
{
    ProcessorRig rig;
    rig.prepare (44100, 128);
    rig.set (P::oversampling, 1);
    rig.set (P::hammerOn, 1);
    rig.blockSize = 5000; // more than announced
    EXPECT_TRUE (allFinite (rig.run (noise (2, 15000))));

    // The response chain takes 2048 samples at once whatever it was prepared for.
    juce::AudioBuffer<double> measurement = impulse (1, 2048);
    rig.processor.iirChain.process (measurement);
    EXPECT_TRUE (allFinite (measurement));
}

TEST (ChainTolerances, FirstRefreshHappensWhateverTheUptime)
{
    // The millisecond counter counts from boot; past 2^31 ms a signed difference would go negative.
    for (juce::uint32 start : { 1000u, 0x90000000u, 0xFFFFFF00u })
    {
        ProcessorRig rig;
        rig.prepare (44100, 64);
        auto& chain = rig.processor.mainChain;
        chain.clock = &fakeClock;
        fakeNow = start;
        rig.run (silence (2, 64));

        EXPECT_EQ ((juce::uint32) chain.tremorRefreshTime, start);
        EXPECT_EQ ((juce::uint32) chain.highPassRefreshTime, start);
        EXPECT_EQ ((juce::uint32) (juce::int64) chain.dcRefreshTime, start);

        fakeNow = start + 200u; // across the wrap for the last start
        rig.run (silence (2, 64));
        EXPECT_EQ ((juce::uint32) chain.tremorRefreshTime, start + 200u);
    }
}

// One NaN sample from a host poisons every filter state; a new prepareToPlay must bring the whole
// chain back, the sine shapers' DC blockers (which otherwise keep their state across prepare) too.
TEST (ChainSignalPath, PrepareAfterANaNInputGivesFiniteOutputAgain)
{
    for (const bool osAndHammer : { false, true })
    {
        SCOPED_TRACE (osAndHammer ? "OS and Hammer" : "plain");
        ProcessorRig rig;
        rig.prepare (44100.0);
        rig.set (P::oversampling, osAndHammer ? 1.0f : 0.0f);
        rig.set (P::hammerOn, osAndHammer ? 1.0f : 0.0f);
        rig.set (P::voicing, 30.0f);

        auto poisoned = noise (2, 4096);
        poisoned.setSample (0, 100, std::numeric_limits<double>::quiet_NaN());
        poisoned.setSample (1, 200, std::numeric_limits<double>::infinity());
        EXPECT_FALSE (allFinite (rig.run (poisoned)));

        rig.processor.prepareToPlay (44100.0, 512);
        EXPECT_TRUE (allFinite (rig.run (noise (2, 8192))));
    }
}
