/*
 * Saturates audio in place through two R_317 elements in series and then applies a small fixed
 * attenuation. The buffer overload forwards to the block overload, which holds the one signal
 * path. Two channels reach the sine element together, while a mono block goes through the
 * single-channel calls.
 */
#include "HammerStage.h"

namespace
{
    // -0.1 dB as a linear factor, about 0.98855.
    const double hammerOutputGain = std::pow (10.0, -0.1 / 20.0);
}

HammerStage::HammerStage (SampleRateRegistry* registry)
    : cubicElement (registry),
      sineElement (registry)
{
}

void HammerStage::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    cubicElement.prepare (spec);
    sineElement.prepare (spec);
    cubicElement.setMode (R_317::cubicSoftClip);
    sineElement.setMode (R_317::nestedSine);
    cubicElement.setCutoff (defaultCutoff);
    sineElement.setCutoff (defaultCutoff);
    cubicElement.setLevelTarget (defaultLevel);
    sineElement.setLevelTarget (defaultLevel);
}

void HammerStage::process (juce::AudioBuffer<double>& buffer) noexcept
{
    // The block only refers to the buffer's memory, so the samples are changed in place.
    process (juce::dsp::AudioBlock<double> (buffer));
}

void HammerStage::process (juce::dsp::AudioBlock<double> block) noexcept
{
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    // Each channel has its own element state, so channel order does not change the result.
    if (numChannels >= 2)
    {
        auto* left = block.getChannelPointer (0);
        auto* right = block.getChannelPointer (1);
        cubicElement.processBlock (left, (int) numSamples, 0);
        cubicElement.processBlock (right, (int) numSamples, 1);
        // Takes both channels at once, so the cubic element must have finished left and right
        // first.
        sineElement.processStereo (left, right, (int) numSamples);
    }

    for (size_t ch = 0; ch < numChannels; ++ch)
    {
        auto* data = block.getChannelPointer (ch);

        if (numChannels < 2)
        {
            cubicElement.processBlock (data, (int) numSamples, (int) ch);
            sineElement.processBlock (data, (int) numSamples, (int) ch);
        }

        for (size_t i = 0; i < numSamples; ++i)
            data[i] *= hammerOutputGain;
    }
}
