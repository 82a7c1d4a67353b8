#pragma once

#include "ShaperPairs.h"

/** The saturation near the start of the chain: 18 dB down, the drive pair (voicing table), the level
    pair, 18 dB up. Processing thread only. */
class VoicingStage
{
public:
    static constexpr float dcBlockerCutoff = 25.0f;
    static constexpr float restingLevel = 0.0005f;

    explicit VoicingStage (SampleRateRegistry* registry);

    /** Prepares the drive pair with the drive minimum and the level pair, sets the level pair to
        0.0005 and both pairs' DC blockers to 25 Hz. The drive follows with setDrive. */
    void prepare (const juce::dsp::ProcessSpec& spec, float minimumDrive) noexcept;

    void process (juce::AudioBuffer<double>& buffer) noexcept;
    /** The same sequence on any block, e.g. an oversampled one. */
    void process (juce::dsp::AudioBlock<double> block) noexcept;

    DriveShaperPair drivePair;
    LevelShaperPair levelPair;
};
