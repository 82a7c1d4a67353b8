#include "DriveDifferenceStage.h"

DriveDifferenceStage::DriveDifferenceStage (SampleRateRegistry* registry)
    : coolCubic (registry),
      hotCubic (registry),
      coolSine (registry),
      hotSine (registry)
{
}

void DriveDifferenceStage::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    for (auto* element : { &coolCubic, &hotCubic, &coolSine, &hotSine })
    {
        element->prepare (spec);
        element->setMode (element == &coolCubic || element == &hotCubic ? R_317::cubicSoftClip : R_317::nestedSine);
        element->setCutoff (cutoff);
        element->setLevelTarget (0.0f);
    }
}

void DriveDifferenceStage::setLevels (float a, float b, float c) noexcept
{
    const auto gainDb = -2.5 * (double) a;
    outputGain = gainDb > -100.0 ? std::pow (10.0, gainDb / 20.0) : 0.0;
    coolCubic.setLevelTarget (b);
    coolSine.setLevelTarget (c);
    hotCubic.setLevelTarget (b + 0.22f * a);
    hotSine.setLevelTarget (c + 0.22f * a);
}

void DriveDifferenceStage::setCutoff (float hz) noexcept
{
    cutoff = hz;

    for (auto* element : { &coolCubic, &hotCubic, &coolSine, &hotSine })
        element->setCutoff (hz);
}

void DriveDifferenceStage::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void DriveDifferenceStage::process (juce::dsp::AudioBlock<double> block) noexcept
{
    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    for (size_t i = 0; i < numSamples; ++i)
    {
        for (size_t ch = 0; ch < numChannels; ++ch)
        {
            auto& x = block.getChannelPointer (ch)[i];
            auto hot = x, cool = x;
            hotCubic.processSample (hot, (int) ch);
            hotSine.processSample (hot, (int) ch);
            coolCubic.processSample (cool, (int) ch);
            coolSine.processSample (cool, (int) ch);
            x = (hot - cool + x) * outputGain;
        }
    }
}
