/*
 * Sends copies of the input through a hot and a cool path, each a cubic element followed by a sine
 * element, and outputs (hot - cool + input) * outputGain. setLevels separates the paths by giving
 * the hot elements higher level targets, so what they add is the difference that extra level
 * makes. The work goes in short runs through stack buffers, with the first two channels handled
 * together and the others singly.
 */
#include "DriveDifferenceStage.h"

#include <algorithm>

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
        // Level targets set before prepare are lost here, so setLevels has to follow it. The
        // cutoff survives because the member keeps it and it is applied again above.
        element->setLevelTarget (0.0f);
    }
}

void DriveDifferenceStage::setLevels (float a, float b, float c) noexcept
{
    const auto gainDb = -2.5 * (double) a;
    // a = 1 gives -2.5 dB, a factor of about 0.75. From a = 40 the result is -100 dB or less and
    // the gain becomes exactly 0.
    outputGain = gainDb > -100.0 ? std::pow (10.0, gainDb / 20.0) : 0.0;
    coolCubic.setLevelTarget (b);
    coolSine.setLevelTarget (c);
    // The offset grows with a: at a = 1 both hot targets lie 0.22 above the cool ones, and at a =
    // 0 the targets are equal.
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

    // Every element keeps its own state per channel, so a run of samples through one element
    // after another gives the same values as taking the elements in turn for each sample.
    constexpr size_t runLength = 64;
    // The elements work in place, so each path needs its own copy while the block keeps the dry
    // input for the final sum. 150 samples are taken as runs of 64, 64 and 22.
    double hot[runLength], cool[runLength];
    size_t firstSingle = 0;

    if (numChannels >= 2)
    {
        // Both channels a run at a time: the sine elements then run their two channels' recursions
        // in one loop.
        double hotRight[runLength], coolRight[runLength];
        auto* left = block.getChannelPointer (0);
        auto* right = block.getChannelPointer (1);

        for (size_t start = 0; start < numSamples; start += runLength)
        {
            const auto length = juce::jmin (runLength, numSamples - start);
            auto* l = left + start;
            auto* r = right + start;

            std::copy (l, l + length, hot);
            std::copy (l, l + length, cool);
            std::copy (r, r + length, hotRight);
            std::copy (r, r + length, coolRight);
            // Within a path the cubic element must finish the run before the sine element starts,
            // as it feeds it. The last argument selects the channel's state, so left stays 0 and
            // right stays 1 in every run.
            hotCubic.processBlock (hot, (int) length, 0);
            hotCubic.processBlock (hotRight, (int) length, 1);
            hotSine.processStereo (hot, hotRight, (int) length);
            coolCubic.processBlock (cool, (int) length, 0);
            coolCubic.processBlock (coolRight, (int) length, 1);
            coolSine.processStereo (cool, coolRight, (int) length);

            for (size_t i = 0; i < length; ++i)
            {
                // l[i] on the right is still the dry sample, and is overwritten only once the sum
                // is formed.
                l[i] = (hot[i] - cool[i] + l[i]) * outputGain;
                r[i] = (hotRight[i] - coolRight[i] + r[i]) * outputGain;
            }
        }

        firstSingle = 2;
    }

    // Starts at 0 for a mono block and at 2 after the stereo branch, so a third channel is
    // processed here and the first two are not processed twice.
    for (size_t ch = firstSingle; ch < numChannels; ++ch)
    {
        auto* data = block.getChannelPointer (ch);

        for (size_t start = 0; start < numSamples; start += runLength)
        {
            const auto length = juce::jmin (runLength, numSamples - start);
            auto* x = data + start;

            std::copy (x, x + length, hot);
            std::copy (x, x + length, cool);
            hotCubic.processBlock (hot, (int) length, (int) ch);
            coolCubic.processBlock (cool, (int) length, (int) ch);
            // With no second channel to pair up, the hot and cool sine elements of this one
            // channel are run together instead; they are separate objects, so their states do not
            // mix.
            R_317::processPair (hotSine, (int) ch, hot, coolSine, (int) ch, cool, (int) length);

            for (size_t i = 0; i < length; ++i)
                x[i] = (hot[i] - cool[i] + x[i]) * outputGain;
        }
    }
}
