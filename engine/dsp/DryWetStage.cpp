#include "DryWetStage.h"

DryWetStage::DryWetStage()
{
    mixer.setMixingRule (juce::dsp::DryWetMixingRule::linear);
    mixer.setWetLatency (0.0);
}

void DryWetStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    wetBuffer.setSize ((int) juce::jmax (1u, spec.numChannels), (int) juce::jmax (1u, spec.maximumBlockSize));
    wetBuffer.clear();
    mixer.prepare (spec);
    mixer.reset();
}

void DryWetStage::setWetMixProportion (double proportion) noexcept
{
    mixer.setWetMixProportion (juce::jlimit (0.0, 1.0, proportion));
}

void DryWetStage::process (juce::AudioBuffer<double>& dry, const juce::AudioBuffer<double>& wet) noexcept
{
    jassert (wet.getNumSamples() >= dry.getNumSamples());

    const auto numChannels = juce::jmin (dry.getNumChannels(), wet.getNumChannels(), wetBuffer.getNumChannels());
    const auto numSamples = juce::jmin (dry.getNumSamples(), wet.getNumSamples());
    const auto pieceLength = wetBuffer.getNumSamples();

    for (int start = 0; start < numSamples; start += pieceLength)
    {
        const auto length = juce::jmin (pieceLength, numSamples - start);

        for (int ch = 0; ch < numChannels; ++ch)
            wetBuffer.copyFrom (ch, 0, wet, ch, start, length);

        auto dryPiece = juce::dsp::AudioBlock<double> (dry).getSubsetChannelBlock (0, (size_t) numChannels)
                                                           .getSubBlock ((size_t) start, (size_t) length);
        auto wetPiece = juce::dsp::AudioBlock<double> (wetBuffer).getSubsetChannelBlock (0, (size_t) numChannels)
                                                                 .getSubBlock (0, (size_t) length);

        mixer.pushDrySamples (dryPiece);
        mixer.mixWetSamples (wetPiece);
        dryPiece.copyFrom (wetPiece);
    }
}
