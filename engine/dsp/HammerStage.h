#pragma once

#include "R_317.h"

/** The Hammer's saturation: a cubic element, then a sine element, then -0.1 dB.
    Processing thread only. */
class HammerStage
{
public:
    static constexpr float defaultLevel = 0.023f;
    static constexpr float defaultCutoff = 20.0f;

    explicit HammerStage (SampleRateRegistry* registry);

    /** Prepares both elements (cubic and sine shapers), DC blockers at 20 Hz, both levels 0.023. */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;

    /** The cubic element on every sample, then the sine element and the output gain. Works the
        same for a host buffer and an oversampled block. */
    void process (juce::AudioBuffer<double>& buffer) noexcept;
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    R_317 cubicElement;
    R_317 sineElement;
};
