#pragma once

#include "R_317.h"

/** Adds the extra saturation that hotter levels produce: x := (hot (x) - cool (x) + x) x gain, where
    hot and cool are each a cubic element followed by a sine element, the hot pair 0.22 a above the
    cool levels. Processing thread only. */
class DriveDifferenceStage
{
public:
    explicit DriveDifferenceStage (SampleRateRegistry* registry);

    /** Prepares all four elements (cubic and sine shapers), DC blockers at the stage's cut-off,
        levels 0. */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;

    /** gain := 10^(-2.5 a / 20); cool cubic b, cool sine c, hot cubic b + 0.22 a, hot sine c + 0.22 a. */
    void setLevels (float a, float b, float c) noexcept;

    void setCutoff (float hz) noexcept;

    /** Sample by sample with the channels inside; the gain applies to every channel. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    double getOutputGain() const noexcept { return outputGain; }

    R_317 coolCubic, hotCubic, coolSine, hotSine;

private:
    double outputGain = 1.0;
    float cutoff = 20.0f;
};
