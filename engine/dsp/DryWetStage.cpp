/*
 * Blends two buffers into a third with a pair of linear gains whose targets sum to 1. A new
 * proportion is kept in mix, updateTargets derives both gains from it, and the smoothers carry
 * them there as process draws samples. While both gains rest, process runs a constant-gain loop;
 * while either moves, it works in short pieces.
 */
#include "DryWetStage.h"

DryWetStage::DryWetStage()
{
    resetGains();
}

void DryWetStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    channels = (int) juce::jmax (1u, spec.numChannels);
    resetGains();
}

void DryWetStage::resetGains() noexcept
{
    // The targets come first because reset makes each smoother jump to the target it holds; set
    // afterwards, a changed target would start a glide. At 44100 Hz a glide lasts 0.05 x 44100 =
    // 2205 samples.
    updateTargets();
    dryGain.reset (sampleRate, glideSeconds);
    wetGain.reset (sampleRate, glideSeconds);
}

void DryWetStage::setWetMixProportion (double proportion) noexcept
{
    mix = juce::jlimit (0.0, 1.0, proportion);
    updateTargets();
}

void DryWetStage::updateTargets() noexcept
{
    dryGain.setTargetValue (1.0 - mix);
    wetGain.setTargetValue (mix);
}

void DryWetStage::process (const juce::AudioBuffer<double>& dry, const juce::AudioBuffer<double>& wet,
                           juce::AudioBuffer<double>& out) noexcept
{
    const auto numChannels = juce::jmin (dry.getNumChannels(), wet.getNumChannels(), out.getNumChannels(), channels);
    const auto numSamples = juce::jmin (dry.getNumSamples(), wet.getNumSamples(), out.getNumSamples());

    if (! dryGain.isSmoothing() && ! wetGain.isSmoothing())
    {
        const auto d = dryGain.getTargetValue(), w = wetGain.getTargetValue();

        for (int ch = 0; ch < numChannels; ++ch)
        {
            const auto* x = dry.getReadPointer (ch);
            const auto* y = wet.getReadPointer (ch);
            auto* z = out.getWritePointer (ch);

            // Both inputs at i are read before z[i] is written, which is what lets out share
            // memory with dry or wet.
            for (int i = 0; i < numSamples; ++i)
                z[i] = y[i] * w + x[i] * d;
        }

        return;
    }

    // Gliding: one pair of gains per sample, the same for every channel. A gain at rest hands out
    // its target, as the mixer's own multiply by it does.
    constexpr int pieceLength = 64;
    double d[pieceLength], w[pieceLength];

    // The gains are drawn before the channel loop, since drawing them per channel would advance
    // the glide once for each. 150 samples run as pieces of 64, 64 and 22.
    for (int start = 0; start < numSamples; start += pieceLength)
    {
        const int length = juce::jmin (pieceLength, numSamples - start);

        for (int i = 0; i < length; ++i)
        {
            w[i] = wetGain.getNextValue();
            d[i] = dryGain.getNextValue();
        }

        for (int ch = 0; ch < numChannels; ++ch)
        {
            const auto* x = dry.getReadPointer (ch, start);
            const auto* y = wet.getReadPointer (ch, start);
            auto* z = out.getWritePointer (ch, start);

            for (int i = 0; i < length; ++i)
                z[i] = y[i] * w[i] + x[i] * d[i];
        }
    }
}
