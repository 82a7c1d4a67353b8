/*
 * Tests IRProcessor, which sends a unit sample through a callback standing for an audio chain and
 * turns the 2048-sample response into 1024 magnitudes. The usual order is prepare, setCallback,
 * render, then getMagnitudes, which returns the last result until another render replaces it.
 * Simple callbacks with known responses make the expected magnitudes easy to work out; a plain
 * gain, for example, gives the same value in each bin.
 */
#include "engine/analysis/IRProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

namespace
{
// The fields are sample rate, largest block size and channel count, in that order.
juce::dsp::ProcessSpec monoSpec (double rate, juce::uint32 blockSize = 512)
{
    return { rate, blockSize, 1 };
}

TEST (IRProcessor, MeasuresNothingUntilPreparedWithACallback)
{
    IRProcessor ir;
    int calls = 0;
    ir.setCallback ([&] (juce::AudioBuffer<double>&) { ++calls; });

    EXPECT_FALSE (ir.isReady());
    ir.render();
    EXPECT_EQ (calls, 0);
    EXPECT_TRUE (ir.getMagnitudes().empty());

    // Being ready depends on the spec alone. Rendering without a callback still gives a full set
    // of 1024 bins, all zero.
    IRProcessor noCallback;
    noCallback.prepare (monoSpec (44100.0));
    EXPECT_TRUE (noCallback.isReady());
    noCallback.render();
    const auto zeros = noCallback.getMagnitudes();
    ASSERT_EQ (zeros.size(), 1024u);

    for (auto m : zeros)
        ASSERT_EQ (m, 0.0);

    // A spec with a zero field is not ready.
    for (const auto& spec : { juce::dsp::ProcessSpec { 44100.0, 512, 0 }, juce::dsp::ProcessSpec { 0.0, 512, 1 },
                              juce::dsp::ProcessSpec { 44100.0, 0, 1 } })
    {
        IRProcessor other;
        other.setCallback ([&] (juce::AudioBuffer<double>&) { ++calls; });
        other.prepare (spec);
        EXPECT_FALSE (other.isReady());
        other.render();
    }

    // The counter is shared by the unprepared instance and the three with a zero field, so this
    // covers them all.
    EXPECT_EQ (calls, 0);
}

// The callback gets the whole 2048-sample unit sample, whatever block size the
// chain was prepared with.
TEST (IRProcessor, CallbackGetsAWholeUnitSample)
{
    // The sizes lie on both sides of 2048, so neither splitting nor padding to the block size
    // could pass.
    for (juce::uint32 blockSize : { 32u, 512u, 4096u })
    {
        IRProcessor ir;
        ir.prepare (monoSpec (48000.0, blockSize));

        // Without this flag the test would pass even if the callback never ran, as its checks sit
        // inside it.
        bool checked = false;
        ir.setCallback ([&] (juce::AudioBuffer<double>& buffer)
        {
            ASSERT_EQ (buffer.getNumChannels(), 1);
            ASSERT_EQ (buffer.getNumSamples(), 2048);
            EXPECT_EQ (buffer.getSample (0, 0), 1.0);
            // Covers samples 1 to 2047, everything after the unit sample.
            EXPECT_EQ (buffer.getMagnitude (0, 1, 2047), 0.0);
            buffer.applyGain (0.25); // leave the buffer dirty for the next render
            buffer.setSample (0, 100, 3.0);
            checked = true;
        });

        ir.render();
        // The second render meets the scaled buffer with the stray 3.0 at sample 100, so it passes
        // only if the impulse is rebuilt each time.
        ir.render();
        EXPECT_TRUE (checked) << blockSize;
    }
}

// y[n] = (x[n] + x[n-1]) / 2 has |H| = |cos (pi k / 2048)| at bin k.
TEST (IRProcessor, MagnitudesOfAKnownFilter)
{
    IRProcessor ir;
    ir.prepare (monoSpec (44100.0));
    ir.setCallback ([] (juce::AudioBuffer<double>& buffer)
    {
        auto* x = buffer.getWritePointer (0);

        // Runs from the end so that x[i - 1] is still the unfiltered input when it is read.
        for (int i = buffer.getNumSamples() - 1; i > 0; --i)
            x[i] = 0.5 * (x[i] + x[i - 1]);

        // Nothing comes before the first sample, so only its own half remains.
        x[0] *= 0.5;
    });

    ir.render();
    const auto magnitudes = ir.getMagnitudes();
    ASSERT_EQ (magnitudes.size(), 1024u);

    // Bin 0 gives 1, bin 512 gives cos (pi / 4), about 0.707, and bin 1023 is almost 0. The
    // tolerance allows for a transform done in float.
    for (int k : { 0, 1, 100, 512, 1000, 1023 })
        EXPECT_NEAR (magnitudes[(size_t) k], std::abs (std::cos (juce::MathConstants<double>::pi * k / 2048.0)), 1e-6) << k;
}

// At 48 kHz bin 512 is 12 kHz: a notch there leaves nothing in that bin.
TEST (IRProcessor, BinsAreSpacedBySampleRateOver2048)
{
    for (double rate : { 48000.0, 96000.0 })
    {
        IRProcessor ir;
        ir.prepare (monoSpec (rate));

        juce::dsp::IIR::Filter<double> notch (juce::dsp::IIR::Coefficients<double>::makeNotch (rate, 12000.0, 0.7));
        ir.setCallback ([&] (juce::AudioBuffer<double>& buffer)
        {
            auto* x = buffer.getWritePointer (0);

            for (int i = 0; i < buffer.getNumSamples(); ++i)
                x[i] = notch.processSample (x[i]);
        });

        ir.render();
        const auto magnitudes = ir.getMagnitudes();
        // The bin is frequency times 2048 over the rate: 12 kHz falls in bin 512 at 48 kHz and in
        // bin 256 at 96 kHz.
        const auto notchBin = (size_t) std::lround (12000.0 * 2048.0 / rate);

        EXPECT_LT (magnitudes[notchBin], 1e-3) << rate;
        // Half and one and a half times the notch bin are 6 and 18 kHz, which must pass; this
        // rules out a result that is low everywhere.
        EXPECT_GT (magnitudes[notchBin / 2], 0.5) << rate;
        EXPECT_GT (magnitudes[notchBin * 3 / 2], 0.5) << rate;
    }
}

// The magnitudes are those of JUCE's FFT of the response rounded to float, bit for bit, for
// responses that stay finite and for ones that do not.
TEST (IRProcessor, MagnitudesAreThoseOfJucesTransform)
{
    const struct
    {
        const char* name;
        std::function<void (double* x, int n)> chain;
    } chains[] = {
        { "resonant filter", [] (double* x, int n)
          {
              juce::dsp::IIR::Filter<double> peak (juce::dsp::IIR::Coefficients<double>::makePeakFilter (44100.0, 3000.0, 8.0, 4.0));

              for (int i = 0; i < n; ++i)
                  x[i] = peak.processSample (x[i]);
          } },
        { "noise", [] (double* x, int n)
          {
              // The fixed seed gives the same noise on each run.
              std::mt19937 rng (8u);

              for (int i = 0; i < n; ++i)
                  x[i] = std::normal_distribution<double> (0.0, 1e-3) (rng);
          } },
        { "blown up", [] (double* x, int n)
          {
              // Follows 3 * 1.5^n - 2, which leaves the range of float after a little over 200
              // samples and that of double before the end, so the transform receives infinities.
              for (int i = 1; i < n; ++i)
                  x[i] = x[i - 1] * 1.5 + 1.0;
          } },
        { "NaN", [] (double* x, int) { x[3] = std::numeric_limits<double>::quiet_NaN(); } },
    };

    for (const auto& chain : chains)
    {
        IRProcessor ir;
        ir.prepare (monoSpec (44100.0));

        std::vector<double> response;
        ir.setCallback ([&] (juce::AudioBuffer<double>& buffer)
        {
            chain.chain (buffer.getWritePointer (0), buffer.getNumSamples());
            // Copied inside the callback, because the buffer is work space that belongs to the
            // measurement and not to the test.
            response.assign (buffer.getReadPointer (0), buffer.getReadPointer (0) + buffer.getNumSamples());
        });

        ir.render();
        const auto magnitudes = ir.getMagnitudes();

        std::vector<std::complex<float>> points, spectrum (2048);

        // Rounding to float before the transform is part of the expected result; transforming in
        // double would give different bits.
        for (auto x : response)
            points.push_back ({ static_cast<float> (x), 0.0f });

        // Order 11 means 2048 points, and false selects the forward transform.
        juce::dsp::FFT (11).perform (points.data(), spectrum.data(), false);
        std::vector<double> expected;

        for (int k = 0; k < 1024; ++k)
            expected.push_back (std::hypot ((double) spectrum[(size_t) k].real(), (double) spectrum[(size_t) k].imag()));

        ASSERT_EQ (magnitudes.size(), expected.size()) << chain.name;
        // Compares bytes because NaN is never equal to itself, so an ordinary comparison would
        // fail on the cases that don't stay finite.
        EXPECT_EQ (std::memcmp (magnitudes.data(), expected.data(), expected.size() * sizeof (double)), 0) << chain.name;
        // Asking again must give the same bits, so reading a result may not alter it.
        EXPECT_EQ (std::memcmp (ir.getMagnitudes().data(), expected.data(), expected.size() * sizeof (double)), 0) << chain.name << ", asked again";
    }
}

TEST (IRProcessor, NothingReachesTheChainAfterDetach)
{
    IRProcessor ir;
    ir.prepare (monoSpec (44100.0));

    int calls = 0;
    ir.setCallback ([&] (juce::AudioBuffer<double>& buffer) { ++calls; buffer.applyGain (0.5); });
    ir.render();
    EXPECT_EQ (calls, 1);

    // After this the callback must not run again, which lets the chain it refers to go away while
    // the IRProcessor lives on.
    ir.detach();
    ir.render();
    EXPECT_EQ (calls, 1);
    EXPECT_NEAR (ir.getMagnitudes()[0], 0.5, 1e-7) << "the last result stays readable";
}

TEST (IRProcessor, RePrepareKeepsTheLastResultUntilTheNextMeasurement)
{
    IRProcessor ir;
    ir.prepare (monoSpec (44100.0));
    ir.setCallback ([] (juce::AudioBuffer<double>& buffer) { buffer.applyGain (0.25); });
    ir.render();

    // A new rate and block size don't clear the magnitudes, so a reader never finds them empty
    // between prepare and the next render.
    ir.prepare (monoSpec (96000.0, 64));
    EXPECT_NEAR (ir.getMagnitudes()[10], 0.25, 1e-7);

    ir.setCallback ([] (juce::AudioBuffer<double>& buffer) { buffer.applyGain (2.0); });
    // The new response replaces the old one entirely: 2.0, with nothing left of the 0.25.
    ir.render();
    EXPECT_NEAR (ir.getMagnitudes()[10], 2.0, 1e-6);
}
} // namespace

// Measurements share their work space: each instance still gets a clean unit sample and keeps its
// own result, whatever the other left behind, and a measurement with more channels grows it.
TEST (IRProcessor, InstancesMeasuringInTurnKeepTheirOwnResults)
{
    IRProcessor mono, stereo;
    mono.prepare (monoSpec (44100.0));
    stereo.prepare ({ 48000.0, 256, 2 });

    // Works for any channel count, since each channel must receive its own unit sample.
    const auto expectCleanImpulse = [] (juce::AudioBuffer<double>& buffer)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        {
            EXPECT_EQ (buffer.getSample (ch, 0), 1.0);
            EXPECT_EQ (buffer.getMagnitude (ch, 1, buffer.getNumSamples() - 1), 0.0);
        }
    };

    mono.setCallback ([&] (juce::AudioBuffer<double>& buffer)
    {
        ASSERT_EQ (buffer.getNumChannels(), 1);
        expectCleanImpulse (buffer);
        buffer.applyGain (0.5);
    });

    stereo.setCallback ([&] (juce::AudioBuffer<double>& buffer)
    {
        ASSERT_EQ (buffer.getNumChannels(), 2);
        expectCleanImpulse (buffer);
        buffer.applyGain (3.0);
        // Puts a large value in the last sample of channel 1. The magnitude checked below is still
        // 3.0, so that channel doesn't enter the result, and the value is left behind for the next
        // measurement to clear.
        buffer.setSample (1, 2047, 5.0);
    });

    // In the first round mono runs before stereo has left anything; from the second on, each
    // follows the other's leftovers.
    for (int round = 0; round < 3; ++round)
    {
        mono.render();
        stereo.render();
        // Read after both renders, so mono's result has to survive stereo's measurement.
        EXPECT_NEAR (mono.getMagnitudes()[10], 0.5, 1e-7) << round;
        EXPECT_NEAR (stereo.getMagnitudes()[10], 3.0, 1e-6) << round;
    }
}
