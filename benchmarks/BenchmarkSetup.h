#pragma once

// Settings and input the processing benchmarks share, so that their figures stay comparable.
#include "engine/PluginProcessor.h"

namespace BenchmarkSetup
{
inline void set (PluginProcessor& p, const juce::String& id, float value)
{
    auto* param = p.parameters.getParameter (id);
    param->setValueNotifyingHost (param->convertTo0to1 (value));
}

/** All four bands Punchx2 at +6 dB on unstepped frequencies spread over the range, both shelves on. */
inline void setBandsAndShelves (PluginProcessor& p)
{
    namespace P = ParameterIds;
    const float frequencies[] { 80, 400, 2500, 9000 };

    for (size_t b = 0; b < 4; ++b)
    {
        set (p, P::bandStepped[b], 0);
        set (p, P::bandFrequency[b], frequencies[b]);
        set (p, P::bandGain[b], 6);
        set (p, P::bandShape[b], 1);
    }

    set (p, P::lowShelfGain, 0.3f);
    set (p, P::highShelfGain, 0.3f);
}

/** Noise of amplitude 0.15 in every channel, the same for the same seed. */
inline void fillNoise (juce::AudioBuffer<double>& b, juce::int64 seed)
{
    juce::Random random (seed);

    for (int ch = 0; ch < b.getNumChannels(); ++ch)
        for (int i = 0; i < b.getNumSamples(); ++i)
            b.setSample (ch, i, 0.3 * (random.nextDouble() - 0.5));
}
} // namespace BenchmarkSetup
