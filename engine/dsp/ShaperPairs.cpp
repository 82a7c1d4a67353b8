/*
 * Runs audio in place through two shaper elements in series and turns one control value into a
 * level for each. One pair takes its levels and an output gain from a table and applies the gain
 * after both elements; the other splits a single level between two cubic elements. The setters do
 * this arithmetic, so process only uses stored results. prepare zeroes both level targets, so the
 * drive or level has to be set again after it.
 */
#include "ShaperPairs.h"

namespace
{
    struct LevelTable
    {
        float sineLevel, cubicLevel, cubicLevelAtMinimum;
        float gainOffsetDb, gainSpanDb; // output gain -(offset + r x span) dB, r = 0 at the minimum
    };

    constexpr LevelTable parallelLevels { 0.045f, 0.57f, 0.2f, 1.8f, 2.4f };
    constexpr LevelTable voicingLevels { 0.015f, 0.19f, 0.01f, 0.1f, 1.6f };

    float gainFactor (float decibels) noexcept
    {
        // At -100 dB or below the factor is exactly 0; -6 dB gives about 0.5.
        return decibels > -100.0f ? std::pow (10.0f, decibels / 20.0f) : 0.0f;
    }
}

DriveShaperPair::DriveShaperPair (SampleRateRegistry* registry, int pairMode)
    : sineElement (registry),
      cubicElement (registry),
      mode (pairMode)
{
}

void DriveShaperPair::prepare (const juce::dsp::ProcessSpec& spec, float minimumDrive) noexcept
{
    sineElement.prepare (spec);
    cubicElement.prepare (spec);
    sineElement.setMode (R_317::nestedSine);
    cubicElement.setMode (R_317::cubicSoftClip);
    // The stored cut-off is handed on again, so a value set before prepare survives it.
    setCutoff (cutoff);
    sineElement.setLevelTarget (0.0f);
    cubicElement.setLevelTarget (0.0f);
    driveMinimum = minimumDrive;
}

void DriveShaperPair::setDrive (float v) noexcept
{
    drive.store (v, std::memory_order_relaxed);
    // The mode is read only here, so a new one takes effect at the next setDrive.
    const auto& table = mode == voicingTable ? voicingLevels : parallelLevels;

    if (v > 0.0f)
    {
        sineElement.setLevelTarget (table.sineLevel);
        cubicElement.setLevelTarget (table.cubicLevel);
        outputGainDb = -(table.gainOffsetDb + table.gainSpanDb);
    }
    else
    {
        // r is 0 at the minimum and 1 at a drive of 0, so the minimum must not be 0. With a
        // minimum of -100, a drive of -50 gives r = 0.5: in the parallel table the sine level is
        // 0.0225, the cubic level 0.2 + 0.5 x 0.37 = 0.385 and the gain -3 dB.
        const auto r = (v - driveMinimum) / (0.0f - driveMinimum);
        sineElement.setLevelTarget (r * table.sineLevel);
        cubicElement.setLevelTarget (table.cubicLevelAtMinimum + r * (table.cubicLevel - table.cubicLevelAtMinimum));
        outputGainDb = -(table.gainOffsetDb + r * table.gainSpanDb);
    }

    outputGain = gainFactor (outputGainDb);
}

void DriveShaperPair::setCutoff (float hz) noexcept
{
    cutoff = hz;
    sineElement.setCutoff (hz);
    cubicElement.setCutoff (hz);
}

void DriveShaperPair::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void DriveShaperPair::process (juce::dsp::AudioBlock<double> block) noexcept
{
    // At most two channels pass the elements; the gain at the end scales further ones too.
    const auto numChannels = (int) juce::jmin ((size_t) 2, block.getNumChannels());
    const auto numSamples = block.getNumSamples();

    for (int ch = 0; ch < numChannels; ++ch)
        cubicElement.processBlock (block.getChannelPointer ((size_t) ch), (int) numSamples, ch);

    // Each channel has its own level ramp and DC blocker, so running the sine element channel
    // by channel, or both channels in one loop, gives the same samples as running it sample by
    // sample across the channels.
    if (numChannels == 2)
        sineElement.processStereo (block.getChannelPointer (0), block.getChannelPointer (1), (int) numSamples);
    else
        for (int ch = 0; ch < numChannels; ++ch)
            sineElement.processBlock (block.getChannelPointer ((size_t) ch), (int) numSamples, ch);

    block.multiplyBy ((double) outputGain);
}

LevelShaperPair::LevelShaperPair (SampleRateRegistry* registry)
    : first (registry),
      second (registry)
{
}

void LevelShaperPair::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    for (auto* element : { &first, &second })
    {
        element->prepare (spec);
        element->setMode (R_317::cubicSoftClip);
        element->setCutoff (cutoff);
        element->setLevelTarget (0.0f);
    }
}

void LevelShaperPair::setLevel (float L) noexcept
{
    level = L;
    // A level of 1.5 gives 1 to the first element and 0.5 to the second; up to 1 the second gets
    // 0.
    first.setLevelTarget (juce::jmin (1.0f, L));
    second.setLevelTarget (L > 1.0f ? L - 1.0f : 0.0f);
}

void LevelShaperPair::setCutoff (float hz) noexcept
{
    cutoff = hz;
    first.setCutoff (hz);
    second.setCutoff (hz);
}

void LevelShaperPair::process (juce::AudioBuffer<double>& buffer) noexcept
{
    process (juce::dsp::AudioBlock<double> (buffer));
}

void LevelShaperPair::process (juce::dsp::AudioBlock<double> block) noexcept
{
    // Channels beyond the second stay unchanged, as no gain follows here.
    const auto numChannels = (int) juce::jmin ((size_t) 2, block.getNumChannels());
    const auto numSamples = block.getNumSamples();

    // Each element keeps its own state, so the whole block through the first and then through
    // the second gives the same samples as alternating them.
    for (int ch = 0; ch < numChannels; ++ch)
    {
        auto* data = block.getChannelPointer ((size_t) ch);
        first.processBlock (data, (int) numSamples, ch);
        second.processBlock (data, (int) numSamples, ch);
    }
}
