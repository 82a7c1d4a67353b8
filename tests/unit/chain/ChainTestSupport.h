/*
 * Gives the chain tests a processor that can be set up and run like a plugin in a host, plus test
 * signals and ways to measure the result. A test sets parameters, calls prepare and then passes a
 * buffer to run, which returns the processed copy. The free functions keep no state, so equal
 * arguments give equal buffers.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/PluginProcessor.h"
#include "engine/dsp/RandomSpread.h"

#include <cmath>
#include <complex>

namespace chaintest
{
/** A processor with every random draw at zero, driven through its parameters as a host would. */
struct ProcessorRig
{
    // Declared before the processor so that it is in force while the processor is built and until
    // after it is destroyed.
    ScopedRandomSpreadSource randomAtZero { ScopedRandomSpreadSource::Kind::zero };
    PluginProcessor processor;
    // Set by prepare and used by run, so that blocks are no longer than the processor was prepared
    // for.
    int blockSize = 512;

    void set (const juce::String& id, float value)
    {
        auto* p = processor.parameters.getParameter (id);
        // A failed ASSERT leaves this method but not the calling test, which carries on with the
        // parameter unchanged.
        ASSERT_NE (p, nullptr) << id;
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    void prepare (double rate, int block = 512, int channels = 2)
    {
        blockSize = block;
        auto set = channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (set);
        layout.outputBuses.add (set);
        // The layout goes in before prepareToPlay, so preparation sees the final channel count.
        processor.setBusesLayout (layout);
        processor.prepareToPlay (rate, block);
    }

    /** Runs the buffer through processBlock in host-sized blocks. */
    juce::AudioBuffer<double> run (const juce::AudioBuffer<double>& input)
    {
        juce::AudioBuffer<double> out (input);
        juce::MidiBuffer midi;

        for (int start = 0; start < out.getNumSamples(); start += blockSize)
        {
            // The last block may be short: 1100 samples in blocks of 512 run as 512, 512 and 76.
            const int n = juce::jmin (blockSize, out.getNumSamples() - start);
            // Refers to out's own memory, so processBlock writes its result straight into out.
            juce::AudioBuffer<double> block (out.getArrayOfWritePointers(), out.getNumChannels(), start, n);
            processor.processBlock (block, midi);
        }

        return out;
    }
};

inline juce::AudioBuffer<double> noise (int channels, int samples, double level = 0.25, int seed = 1)
{
    juce::Random random (seed);
    juce::AudioBuffer<double> b (channels, samples);

    for (int i = 0; i < samples; ++i)
    {
        // One draw per sample goes to all channels, so they carry identical noise between -level
        // and +level.
        const double x = level * (random.nextDouble() * 2.0 - 1.0);

        for (int ch = 0; ch < channels; ++ch)
            b.setSample (ch, i, x);
    }

    return b;
}

inline juce::AudioBuffer<double> silence (int channels, int samples)
{
    juce::AudioBuffer<double> b (channels, samples);
    b.clear();
    return b;
}

inline juce::AudioBuffer<double> impulse (int channels, int samples, double level = 1.0)
{
    juce::AudioBuffer<double> b (channels, samples);
    b.clear();

    for (int ch = 0; ch < channels; ++ch)
        b.setSample (ch, 0, level);

    return b;
}

/** Magnitude in dB of a response at frequency f (direct DFT of the given range). */
inline double magnitudeDb (const double* h, int length, double f, double rate)
{
    // Starts at zero. A response with no energy at f leaves it there, and the logarithm then gives
    // minus infinity.
    std::complex<double> sum;

    for (int n = 0; n < length; ++n)
        sum += h[n] * std::polar (1.0, -2.0 * juce::MathConstants<double>::pi * f * n / rate);

    return 20.0 * std::log10 (std::abs (sum));
}

/** Largest absolute difference between two buffers from a sample on. */
inline double maxDifference (const juce::AudioBuffer<double>& a, const juce::AudioBuffer<double>& b, int from = 0)
{
    // b needs at least a's channels and samples, as the loops take their limits from a.
    double m = 0;

    for (int ch = 0; ch < a.getNumChannels(); ++ch)
        for (int i = from; i < a.getNumSamples(); ++i)
            m = std::max (m, std::abs (a.getSample (ch, i) - b.getSample (ch, i)));

    return m;
}

inline bool allFinite (const juce::AudioBuffer<double>& b)
{
    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            if (! std::isfinite (b.getSample (ch, i)))
                return false;

    return true;
}
} // namespace chaintest
