/*
 * Drives the DSP stages through grids of settings at five sample rates and fails on the first
 * block whose output does not pass allFinite. Each test prepares its stages for the rate, changes
 * the settings in nested loops and hands a lambda to staysFinite, which feeds it loud test blocks.
 * Stages are prepared outside the loops over settings, so filter state left by one setting runs on
 * into the next and abrupt jumps are part of what is tested. A failure message names the block and
 * the settings in force.
 */
#include <gtest/gtest.h>

#include "engine/dsp/API5500.h"
#include "engine/dsp/DriveDifferenceStage.h"
#include "engine/dsp/EqBandSection.h"
#include "engine/dsp/FilterStage.h"
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/HammerStage.h"
#include "engine/dsp/ParallelSaturationStage.h"
#include "engine/dsp/R_317.h"
#include "engine/dsp/VoicingStage.h"
#include "tests/unit/dsp/DspTestSupport.h"

#include <cmath>

using namespace dsptest;

// Every setting the chain can give a stage, at every supported rate, must keep the output finite:
// cut-offs at or above Nyquist are the dangerous ones.

namespace
{
    // The swept cut-offs are fixed in Hz, so the lowest rate, with its Nyquist frequency of 16000
    // Hz, puts the most of them out of range.
    const double rates[] = { 32000.0, 44100.0, 48000.0, 96000.0, 192000.0 };

    // Spaces the values by a constant ratio, both ends included: 20 to 420 in 6 points multiplies
    // by 21^(1/5), about 1.838, giving roughly 20, 36.8, 67.6, 124, 228 and 420. It needs a
    // non-zero low and at least two points, since points - 1 is a divisor.
    std::vector<float> spanned (float low, float high, int points)
    {
        std::vector<float> values;

        for (int i = 0; i < points; ++i)
            values.push_back (low * std::pow (high / low, (float) i / (float) (points - 1)));

        return values;
    }

    // A loud, broadband test signal: noise with a full-scale click at the start.
    juce::AudioBuffer<double> testSignal()
    {
        auto buffer = noise (2, 256, 1.0, 7);
        // The click is 4.0, about 12 dB above a level of 1.0, and has opposite signs so that the
        // two channels are pushed in different directions.
        buffer.setSample (0, 0, 4.0);
        buffer.setSample (1, 0, -4.0);
        return buffer;
    }

    // The default 6 blocks of 256 samples make 1536 samples; callers with slow filters or glides
    // ask for more. Returning an AssertionResult lets the caller's ASSERT_TRUE stream its settings
    // after the block index.
    template <typename Process>
    ::testing::AssertionResult staysFinite (Process&& process, int blocks = 6)
    {
        for (int i = 0; i < blocks; ++i)
        {
            // The lambda overwrites the buffer, so each round needs a fresh signal; the click
            // therefore returns every 256 samples while the stage keeps its state.
            auto buffer = testSignal();
            process (buffer);

            if (! allFinite (buffer, 1.0e3))
                return ::testing::AssertionFailure() << "block " << i;
        }

        return ::testing::AssertionSuccess();
    }

    class StabilitySweep : public ::testing::TestWithParam<double> {};
}

TEST_P (StabilitySweep, EqualiserBands)
{
    const auto rate = GetParam();
    struct BandRange { int kind; const char* name; float low, high; };

    // Only the top of the HB range passes Nyquist, and only at 32000 Hz: its last two points are
    // about 12400 and 18500 Hz against 16000.
    for (const auto& range : { BandRange { 2, "LB", 20.0f, 420.0f }, BandRange { 2, "LMB", 70.0f, 1000.0f },
                               BandRange { 3, "MHB", 800.0f, 11500.0f }, BandRange { 3, "HB", 2500.0f, 18500.0f } })
    {
        EqBandSection band (range.kind, range.name);
        band.prepare (makeSpec (rate));

        for (auto frequency : spanned (range.low, range.high, 6))
            for (float gain : { -12.0f, -5.0f, 0.0f, 7.0f, 12.0f })
                for (int shape : { 0, 1, 2 })
                    for (bool off : { false, true })
                    {
                        band.frequency = frequency;
                        band.gain = gain;
                        band.setShape (shape);
                        band.switchedOff = off;
                        band.gainDeviation = { 0.3f, off ? -1.0f : 0.08f };
                        // The fields above are plain assignments, so recompute() has to follow the
                        // last of them and precede the first block.
                        band.recompute();

                        ASSERT_TRUE (staysFinite ([&] (auto& b) { band.process (b); }))
                            << range.name << " " << frequency << " Hz " << gain << " dB shape " << shape << " off " << off
                            << " at " << rate;
                    }
    }
}

TEST_P (StabilitySweep, PassAndTremorFilters)
{
    const auto rate = GetParam();

    FilterStage tremor (FilterStage::peak);
    tremor.prepare (makeSpec (rate));

    for (float tremorGain : { 0.0f, 0.5f, 1.0f })
    {
        // The three gains give cut-offs of about 8.2, 16.4 and 24.6 Hz, far below Nyquist; here
        // the risk is a very low frequency relative to the rate.
        tremor.setCutoff (1.0518f * (7.83f + 15.57f * tremorGain));
        tremor.setGain (1.0518f * (tremorGain + 1.0f));
        tremor.setQ (0.9f * 1.0518f);
        ASSERT_TRUE (staysFinite ([&] (auto& b) { tremor.process (b); }, 14)) << rate;
    }

    FilterStage highRateLowPass (FilterStage::lowPass);
    highRateLowPass.prepare (makeSpec (rate));
    highRateLowPass.setQ (0.728f);

    // 100000 Hz lies above Nyquist at every rate in the list, even 192000; at 48000 Hz and below,
    // only the 100 Hz value is under it.
    for (float cutoff : { 100.0f, 41751.66f, 44874.35f, 47251.367f, 100000.0f })
    {
        highRateLowPass.setCutoff (cutoff);
        ASSERT_TRUE (staysFinite ([&] (auto& b) { highRateLowPass.process (b); }, 14)) << cutoff << " Hz at " << rate;
    }

    FilterStage dcHighPass (FilterStage::highPass);
    dcHighPass.prepare (makeSpec (rate));
    dcHighPass.setQ (0.707f);
    dcHighPass.setCutoff (4.92f * 1.00003f);
    ASSERT_TRUE (staysFinite ([&] (auto& b) { dcHighPass.process (b); }, 14)) << rate;
}

TEST_P (StabilitySweep, ShelvesAndTransformerFilters)
{
    const auto rate = GetParam();
    using Filter = API5500<double>;

    struct ShelfRange { int type; float low, high; };

    for (const auto& range : { ShelfRange { Filter::lowShelf, 20.0f, 5000.0f }, ShelfRange { Filter::highShelf, 60.0f, 18000.0f } })
    {
        Filter shelf ("shelf");
        shelf.prepare (makeSpec (rate));
        shelf.setType (range.type);
        shelf.setResonance (0.5);

        for (auto frequency : spanned (range.low, range.high, 8))
            for (double gain : { -0.5, 0.0, 0.4, 1.0 })
            {
                shelf.setCutoff (frequency);
                shelf.setGain (gain);
                ASSERT_TRUE (staysFinite ([&] (auto& b) { shelf.processBlock (b); }))
                    << "type " << range.type << " " << frequency << " Hz gain " << gain << " at " << rate;
            }
    }

    // Both filters run in series on the same buffer. The 50 blocks hold 12800 samples, about 67 ms
    // at 192000 Hz, so even there the run outlasts one 18 Hz period of about 56 ms.
    Filter bell ("TXTR"), highPass ("TXHP");
    bell.prepare (makeSpec (rate));
    bell.setType (Filter::bell);
    bell.setCutoff (18.0);
    bell.setResonance (1.41);
    bell.setDriftTolerance (1.6);
    bell.setGain (1.377);
    highPass.prepare (makeSpec (rate));
    highPass.setType (Filter::highPass);
    highPass.setCutoff (22.99);
    highPass.setResonance (0.575);
    highPass.setDriftTolerance (0.1);
    highPass.setGain (1.0);

    ASSERT_TRUE (staysFinite ([&] (auto& b) { bell.processBlock (b); highPass.processBlock (b); }, 50)) << rate;
}

TEST_P (StabilitySweep, SaturationAndGainStages)
{
    const auto rate = GetParam();
    // One registry serves both factors and keeps the base rate; it is declared before the stages
    // that are given its address, so it outlives them.
    SampleRateRegistry registry;
    registry.setSampleRate (rate);

    // The Hammer also runs inside a four-times oversampler while its elements keep the base rate.
    for (int factor : { 1, 4 })
    {
        // With factor 4 at 192000 Hz the stages are prepared for 768000 Hz while the registry
        // still says 192000.
        const auto spec = makeSpec (rate * factor);

        VoicingStage voicing (&registry);
        ParallelSaturationStage parallel (&registry);
        HammerStage hammer (&registry);
        DriveDifferenceStage difference (&registry);
        auto drive = createR317 (&registry);
        GainRamp up, down;

        voicing.prepare (spec, -100.0f);
        parallel.prepare (spec, -100.0f);
        hammer.prepare (spec);
        difference.prepare (spec);
        difference.setLevels (0.019f, 0.023f, 0.023f);
        drive->prepare (spec);
        drive->setMode (R_317::nestedSine);
        drive->setCutoff (11.0f);
        up.reset (1.0);
        down.reset (1.0);

        for (float v : { -100.0f, -40.0f, 0.0f, 30.0f, 100.0f })
        {
            voicing.drivePair.setDrive (v);
            voicing.levelPair.setLevel (v > 0.0f ? 0.0005f + 0.0495f * v / 100.0f : 0.0005f);
            parallel.drivePair.setDrive (0.0f);
            // The levels are read back from drivePair, so setDrive has to come first. The first
            // argument maps v from -100..100 onto 0..1, for example 30 to 0.65.
            parallel.differenceStage.setLevels ((v + 100.0f) / 200.0f, parallel.drivePair.getCubicLevel(), parallel.drivePair.getSineLevel());

            // The clamp is reached at both ends: v = -100 gives -94, held at -36, and v = 100
            // gives 106, held at 36. The ramps take this value and its negative, so their settled
            // gains cancel.
            const auto hammerDrive = juce::jlimit (-36.0f, 36.0f, v + 6.0f);
            drive->setLevelTarget (0.025f + 0.075f * std::abs (hammerDrive) / 36.0f);
            up.setTarget (fromDb (hammerDrive));
            down.setTarget (fromDb (-hammerDrive));

            ASSERT_TRUE (staysFinite ([&] (auto& b)
            {
                // Applied inside the lambda, once per fresh block, so the click enters the stages
                // at 16.0.
                b.applyGain (4.0); // +12 dB above full scale
                voicing.process (b);
                parallel.process (b);
                up.process (b);

                for (int ch = 0; ch < b.getNumChannels(); ++ch)
                    for (int i = 0; i < b.getNumSamples(); ++i)
                        drive->processSample (b.getWritePointer (ch)[i], ch);

                hammer.process (b);
                difference.process (b);
                down.process (b);
            }, 20)) << "voicing " << v << " at " << rate << " x " << factor;
        }
    }
}

// The rate becomes the test's name suffix, which must be unique: the cast drops fractions, so two
// rates with the same whole part would clash.
INSTANTIATE_TEST_SUITE_P (Rates, StabilitySweep, ::testing::ValuesIn (rates),
                          [] (const auto& info) { return std::to_string ((int) info.param); });
