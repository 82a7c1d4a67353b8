#include "R_317.h"

R_317::R_317 (SampleRateRegistry* registry)
    : dcBlockers { OnePoleLP { registry, (double) nestedSineCore (0.0f) },
                   OnePoleLP { registry, (double) nestedSineCore (0.0f) } }
{
}

R_317::~R_317() = default;

void R_317::setLevelTarget (float x) noexcept
{
    level = x > 0.0001 ? juce::jmin (x, 1.0f) : 0.0f;
    blending = true;

    for (auto& smoother : levelSmoothers)
        smoother.setTargetValue ((double) level);
}

void R_317::setCutoff (float hz) noexcept
{
    for (auto& blocker : dcBlockers)
        blocker.setCutoff ((double) hz);
}

void R_317::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = (int) spec.sampleRate;

    for (auto& smoother : levelSmoothers)
    {
        smoother.reset ((int) std::floor (0.05 * sampleRate));
        smoother.setCurrentAndTargetValue (0.0);
    }
}

std::unique_ptr<R_317> createR317 (SampleRateRegistry* registry)
{
    return std::make_unique<R_317> (registry);
}
